#include "settings/SettingButtons.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/ui/dialogs/QelDialog.h"
#include "foundation/ui/text/QelText.h"
#include "localization/TextStrings.h"
#include "platform/core/Log.h"
#include "platform/device/AppInfo.h"
#include "platform/scene/Engine.h"
#include "play/GameSceneController.h"
#include "shell/QelLoading.h"
#include "shell/SpriteLoader.h"

namespace zorbel {

COMPONENT(SettingCloseButton);
COMPONENT(SettingExitButton);

namespace {

void QuitIfAsked(const std::string& pressed) {
    if (pressed != TextStrings::Get(TextId::ID_EXIT)) {
        QelLog::Info("Quit Game: Closed with button Text = {}", pressed);
        return;
    }
    QelLog::Info("Quitting Application");
    Engine::RequestQuit();
}

void AskToQuitTheGame() {
    QelDialog::Instance()->ShowExitDialog({
        .text = TextStrings::Get(TextId::ID_EXIT_DIALOG),
        .title = AppInfo::NAME,
        .button1Text = TextStrings::Get(TextId::ID_EXIT),
        .button2Text = TextStrings::Get(TextId::ID_RESUME),
        .showClose = true,
        .icon = SpriteLoader::HasInstance() ? SpriteLoader::Instance()->others.warningIcon : Sprite(),
        .showEffect = TweenMe::ShowEffect::Scale0to1,
        .pivot = QelPivot::None,
        .isGameQuitPanel = true,
        .duration = 0,
        .dialogUIAct = [](Ref<QelExitDialogUI> dialog) { dialog->Closed.Add(&QuitIfAsked); },
        .showIconShadow = true,
    });
}

} // namespace

void SettingCloseButton::OnClick() {
    QelEscapeButton::OnClick();
    if (GameSceneController::HasInstance() && btnPos == CloseBtnPos::Setting)
        GameSceneController::Instance()->PauseGame(false);
    onClickAction.Raise();
}

void SettingExitButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    ShowLabel();
    TextStrings::LanguageChanged.AddOnce(this, &SettingExitButton::ShowLabel);
}

void SettingExitButton::OnDisable() {
    TextStrings::LanguageChanged.Remove(this, &SettingExitButton::ShowLabel);
}

void SettingExitButton::ShowLabel() {
    const bool onMap = Constants::Levels::IsMap();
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
        if (GameSceneController::HasInstance())
            GameSceneController::Instance()->QuitAndGoHome();
    } else if (Constants::Levels::IsMenu())
        AskToQuitTheGame();
    else
        Log::Error("ExitButtonPressed nowhere?");
}

} // namespace zorbel
