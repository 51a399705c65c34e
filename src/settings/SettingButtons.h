#pragma once

#include "foundation/input/QelEscapeButton.h"
#include "platform/scene/ActionList.h"

#include <vector>

namespace zorbel {

class QelText;

/// The close button of the settings or of the sub-settings; the back key presses it too. Closing the settings
/// resumes the level, even one that something else had paused.
class SettingCloseButton : public QelEscapeButton {
public:
    MEMBER_ENUM(CloseBtnPos, Setting, Subsetting);

    CloseBtnPos btnPos = CloseBtnPos::Setting;
    /// Closes the view.
    ActionList<> onClickAction;
    FIELDS(btnPos, onClickAction)

    void OnClick() override;
};

/// The way out of the scene: from the menu out of the game, after a question; from the map to the menu; from a level
/// to the map, after the level's own question.
class SettingExitButton : public QelButtonInteractable {
public:
    Ref<QelText> buttonText;
    /// The exit or back face, then the home face.
    std::vector<Ref<SceneObject>> icons;
    FIELDS(buttonText, icons)

    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Faces and words for the scene in use, in the language in use.
    void ShowLabel();
};

} // namespace zorbel
