/*
 * Handles leaving the settings and leaving the scene. The close button resumes a level and then
 * raises its action list; the exit button chooses its face, its label and its way out by the
 * current scene.
 */
#include "settings/SettingButtons.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "localization/TextStrings.h"
#include "play/scene/GameSceneController.h"
#include "shell/QelLoading.h"
#include "shell/dialogs/QuitGame.h"

namespace zorbel {

COMPONENT(SettingCloseButton);
COMPONENT(SettingExitButton);

void SettingCloseButton::OnClick() {
    QelEscapeButton::OnClick();
    // Sub-settings lie over the settings, so closing them must not resume the level.
    if (GameSceneController::HasInstance() && btnPos == CloseBtnPos::Setting)
        GameSceneController::Instance()->PauseGame(false);
    onClickAction.Raise();
}

void SettingExitButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    ShowLabel();
    // The label is text already looked up, so a language change has to write it again.
    TextStrings::LanguageChanged.AddOnce(this, &SettingExitButton::ShowLabel);
}

void SettingExitButton::OnDisable() {
    TextStrings::LanguageChanged.Remove(this, &SettingExitButton::ShowLabel);
}

void SettingExitButton::ShowLabel() {
    const bool onMap = Constants::Levels::IsMap();
    // Both faces must be assigned: at() throws when the list has fewer than two entries.
    icons.at(0)->SetActive(!onMap);
    icons.at(1)->SetActive(onMap);
    const TextId label = onMap ? TextId::ID_HOME : Constants::Levels::IsMenu() ? TextId::ID_EXIT : TextId::ID_BACK;
    buttonText->Set(TextStrings::Get(label));
}

void SettingExitButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (Constants::Levels::IsMap())
        QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MENU);
    else if (Constants::Levels::IsGame()) {
        // Without a scene controller the press does nothing in a level.
        if (GameSceneController::HasInstance())
            GameSceneController::Instance()->QuitAndGoHome();
    } else if (Constants::Levels::IsMenu())
        AskToQuitTheGame();
    else
        QelLog::Error("ExitButtonPressed nowhere?");
}

} // namespace zorbel
