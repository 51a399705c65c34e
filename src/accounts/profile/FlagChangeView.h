#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class FlagChangeButton;
class Image;
class NewTourneyPopup;
class PlaneTweener;
class ScrollView;

/// The flag chooser of the tourney: the placeholder flag first, then every country that has a flag. A choice is
/// stored at once and the tourney shows it.
class FlagChangeView : public Component {
public:
    static constexpr const char* PLACEHOLDER = "Country";

    Ref<FlagChangeButton> buttonTemplate;
    Ref<SceneObject> parent;
    Ref<ScrollView> scrollRect;
    FIELDS(buttonTemplate, parent, scrollRect)

    void Show(MaybeRef<NewTourneyPopup> tourneyPopup);
    void Intiialize();
    void Close();
    ACTIONS(Close)

private:
    void AddButton(const std::string& code);

    MaybeRef<PlaneTweener> tweener;
    MaybeRef<NewTourneyPopup> tourneyPopup;
};

/// One flag of the chooser.
class FlagChangeButton : public QelButtonInteractable {
public:
    Ref<Image> icon;
    FIELDS(icon)

    std::string FlagId;
    Action OnClose;

    void Set(const std::string& code, Action onClose);
    void OnClick() override;
};

} // namespace zorbel
