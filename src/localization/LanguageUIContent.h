#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class LanguageButton;
class PlaneTweener;
class ScrollView;
struct Language;

/// The panel that lists the languages, one button each.
class LanguageUIContent : public Component {
public:
    /// The model of an entry, inside this template.
    Ref<LanguageButton> buttonPrefab;
    /// Where the entries go.
    Ref<SceneObject> parent;
    Ref<ScrollView> scrollRect;
    FIELDS(buttonPrefab, parent, scrollRect)

    void Show();
    void Close();
    ACTIONS(Close)

private:
    /// Builds the list, once.
    void Intiialize();
    void AddEntry(const Language& language);

    Ref<PlaneTweener> tweener;
    bool isInited = false;
};

} // namespace zorbel
