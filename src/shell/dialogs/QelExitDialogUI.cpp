/*
 * Fills and opens the two-button question, then adds what the options ask for: a countdown that
 * answers by itself, a strip that warns of the loss, or an unseen close button. The countdown and
 * a change of scene both answer through ButtonClicked, just as if a button with that text had been
 * pressed. OnResult then stops the countdown and sends the strip away.
 */
#include "shell/dialogs/QelExitDialogUI.h"

#include "foundation/QelLog.h"
#include "foundation/input/DisableQelEscape.h"
#include "foundation/ui/dialogs/QelDialogButton.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"

namespace zorbel {

COMPONENT(QelExitDialogUI);

namespace {

constexpr float GAME_QUIT_HEIGHT = 505;
constexpr float USUAL_HEIGHT = 436;

// A wager comes before a love tale when both apply. The tale's level is shown one higher than the
// handler gives it, so 4 reads as 5.
std::string WarningFor(bool isWager, bool inLoveTale) {
    if (isWager)
        return TextStrings::Get(TextId::ID_WAGER_QUIT_INFO);
    if (inLoveTale)
        return TextStrings::GetFmt(TextId::ID_LOVE_TALE_LEVEL_EXIT_ALERT,
                                   LoveTaleHandler::Instance()->GetNearestDropLevel() + 1);
    return TextStrings::Get(TextId::ID_CROWNRUSH_EXIT_WARNING);
}

} // namespace

void QelExitDialogUI::Initialize(const ExitDialogOptions& options) {
    Owner().SetActive(true);
    // These two are always opposite: the component that disables the back key is on exactly when
    // there is no close button for the key to use.
    disableEscape->SetEnabled(!options.showClose);
    btnClose->SetActive(options.showClose);
    titleTxt->Set(options.title);
    descriptionTxt->Set(options.text);
    if (options.icon)
        icon->sprite = options.icon;
    IconShadow->SetActive(options.showIconShadow);
    button1->Set(options.button1Text, ResultTaker());
    button2->Set(options.button2Text, ResultTaker());
    UseLayout(options.isGameQuitPanel);
    firstPinInfo->SetActive(true);
    tweener->showEffect = options.showEffect;
    Open(options.pivot);

    if (options.autoClose)
        StartCountdown(options);
    if (options.showCrownRushWarning)
        ShowWarning();
    // The button stays active and is only made transparent and deaf to touch, because switching it
    // off would take it from the back key too. Without a CanvasGroup it stays as it is.
    if (const auto group = btnClose->GetComponent<CanvasGroup>(); group && options.hiddenCloseBtn) {
        group->blocksTouches = false;
        group->alpha = 0;
    }
}

// Leaving the game shows the panel's host on one unwrapped text line in a taller panel. The other
// uses show the heart and wrap the text.
void QelExitDialogUI::UseLayout(bool isGameQuitPanel) {
    descriptionTxt->GetLabel()->wrap = !isGameQuitPanel;
    panelHost->SetActive(isGameQuitPanel);
    heartObject->SetActive(!isGameQuitPanel);
    layoutElement->minHeight = isGameQuitPanel ? GAME_QUIT_HEIGHT : USUAL_HEIGHT;
}

void QelExitDialogUI::StartCountdown(const ExitDialogOptions& options) {
    // In a right-to-left line a mark of that direction ends the sentence, so that its closing dots stay with it and
    // only the number is a Latin run of its own.
    const std::string gap = TextStrings::IsRTL() ? "\u200F   " : "   ";
    // Text and duration are copied, since the tween outlives the options. The added 1 makes the
    // cut to a whole number count like a clock: with a duration of 5, 0.5 seconds in gives 5.5 and
    // shows 5, and the end gives 1, so 0 is not shown.
    const auto showSecondsLeft = [this, text = options.text + gap, duration = options.duration](float elapsed) {
        descriptionTxt->Set(fmt::format("{}{}", text, static_cast<int>(duration - elapsed + 1)));
    };
    // Running out counts as a press of the named button, so listeners need no separate case for
    // it.
    countdown = Tween::Value(this, 0.f, options.duration, options.duration, showSecondsLeft)
                    .OnComplete(this, [this, text = options.pressedButtonText] { ButtonClicked(text); });
}

// The strip's parts are optional, so a template without them still works. The crown is the
// fallback, shown only when neither a wager nor a love tale is under way.
void QelExitDialogUI::ShowWarning() {
    const bool inLoveTale = LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress;
    const bool isWager = WagerEventManager::IsWagerLevel;
    QelExtensions::SafeSetActive(CrownRushWarning, true);
    QelExtensions::SafeSetActive(wagerIcon, isWager);
    QelExtensions::SafeSetActive(crownRushIcon, !isWager && !inLoveTale);
    QelExtensions::SafeSetActive(tikiHuntIcon, inLoveTale);
    if (warningText)
        warningText->Set(WarningFor(isWager, inLoveTale));
}

// The dialog listens for scene changes only while it is enabled. OnDisable must remove the same
// handler, or a closed dialog would answer again.
void QelExitDialogUI::OnEnable() {
    Scenes::activeChanged.AddOnce(this, &QelExitDialogUI::CloseExitDialog);
}

void QelExitDialogUI::OnDisable() {
    Scenes::activeChanged.Remove(this, &QelExitDialogUI::CloseExitDialog);
}

// The countdown is cancelled first, so that it cannot give a second answer after a button was
// pressed.
void QelExitDialogUI::OnResult(const std::string& text) {
    countdown.Cancel();
    QelLog::Dbg("QelDialogUI. Button clicked:{}", text);
    if (const auto strip = CrownRushWarning ? CrownRushWarning->GetComponent<TweenMe>() : nullptr)
        strip->CloseDisable();
}

} // namespace zorbel
