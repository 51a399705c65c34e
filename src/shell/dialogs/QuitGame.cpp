/*
 * Asks whether to leave the game and requests the quit only if the answer is the exit button's
 * caption. The component joins the back-key chain while it is enabled, and its Escaped leads to
 * the same question that its Close action asks.
 */
#include "shell/dialogs/QuitGame.h"

#include "foundation/QelLog.h"
#include "foundation/ui/canvas/FrostOverlay.h"
#include "localization/TextStrings.h"
#include "platform/device/AppInfo.h"
#include "platform/scene/Engine.h"
#include "shell/SpriteLoader.h"
#include "shell/dialogs/QelDialog.h"

namespace zorbel {

COMPONENT(QuitGame);

namespace {

// Answers are told apart by their text, so this must look up the same text id as the first button.
// Other answers, such as resuming or a scene change, are only logged.
void QuitIfAsked(const std::string& pressed) {
    if (pressed != TextStrings::Get(TextId::ID_EXIT)) {
        QelLog::Info("Quit Game: Closed with button Text = {}", pressed);
        return;
    }
    QelLog::Info("Quitting Application");
    Engine::RequestQuit();
}

} // namespace

void AskToQuitTheGame() {
    // The handler is attached through dialogUIAct rather than on the returned view, which is null
    // when the template is missing; the hook is then simply not called.
    QelDialog::Instance()->ShowExitDialog({
        .text = TextStrings::Get(TextId::ID_EXIT_DIALOG),
        .title = AppInfo::NAME,
        .button1Text = TextStrings::Get(TextId::ID_EXIT),
        .button2Text = TextStrings::Get(TextId::ID_RESUME),
        .icon = SpriteLoader::HasInstance() ? SpriteLoader::Instance()->others.warningIcon : Sprite(),
        .isGameQuitPanel = true,
        .dialogUIAct = [](Ref<QelExitDialogUI> dialog) { dialog->Closed.Add(&QuitIfAsked); },
    });
}

// A screen without a frost overlay counts as having no pop-up open.
bool QuitGame::IsReachable() const {
    return !FrostOverlay::HasInstance() || !FrostOverlay::Instance()->HasOpenPopups();
}

void QuitGame::Close() {
    AskToQuitTheGame();
}

void QuitGame::OnEnable() {
    QelEscape::Instance()->Add(this);
}

void QuitGame::OnDisable() {
    QelEscape::Leave(this);
}

} // namespace zorbel
