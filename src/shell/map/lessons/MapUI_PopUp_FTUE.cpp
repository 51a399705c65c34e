/*
 * Shows the messages of the bar's tour and hands the okay taps back to `MapUI_FTUE`, which decides
 * what comes next. A message that expects okay arms `canTakeBtnClick`, and the tap spends it; one
 * that expects a tab hides the button instead. `Reset` clears a message between steps, while
 * `Hide` only closes the panel.
 */
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/scroll/PanelButton.h"

namespace zorbel {

COMPONENT(MapUI_PopUp_FTUE);
COMPONENT(MapUI_Btn_FTUE);

// A tab of the tour

void MapUI_Btn_FTUE::HighlightBtn() {
    // Undoes `DisableBtn(true)` for this tab, so callers disable the whole bar first and highlight
    // afterwards.
    const auto tab = GetComponent<PanelButton>();
    tab->DisableBtn(false);
    tab->EnableTap(true);
    if (handPointer)
        handPointer->SetActive(true);
}

void MapUI_Btn_FTUE::DehighlightBtn() {
    yellowGlow->SetActive(false);
    // A tab that was lifted above the tour's dim on a canvas of its own goes back into the bar.
    if (const auto canvas = GetComponent<Canvas>())
        DestroyNow(canvas);
    if (handPointer)
        handPointer->SetActive(false);
}

// The message

void MapUI_PopUp_FTUE::Open(const std::string& message) {
    Owner().SetActive(true);
    tweener->Show();
    ftueMsg->Set(message);
}

void MapUI_PopUp_FTUE::ShowWelcomeMessage() {
    Open(TextStrings::Get(TextId::ID_FTUE_WELCOME_TXT));
    btnText->Set(TextStrings::Get(TextId::ID_OK));
    okayBtn->Owner().SetActive(true);
    okayBtn->SetInteractable(true);
    // The id is kept for `Reset`: a player who taps okay within the 4 seconds would otherwise see
    // the hand appear over the next message.
    handAnimTweenId = Tween::Delay(this, HAND_DELAY, [this] { EnableFingerAnimation(); }).Id();
    canTakeBtnClick = true;
}

void MapUI_PopUp_FTUE::ShowRewardsMessage() {
    Open(TextStrings::Get(TextId::ID_FTUE_FREE_REWARDS_TXT));
    const auto tour = MapUI_FTUE::Instance();
    tour->currentStep = FTUE_Steps::REWARDS;
    // `Reset` has just made the button inert. Its label and its visibility are not set here; they
    // carry over from the welcome message.
    okayBtn->SetInteractable(true);
    rewardsObj->SetActive(true);
    tour->ShowBottomBtnsGlow();
    canTakeBtnClick = true;
}

void MapUI_PopUp_FTUE::ShowOpenRaidMessage() {
    Open("Let's explore, tap on Raid button.");
    okayBtn->Owner().SetActive(false);
}

void MapUI_PopUp_FTUE::ShowGoToVillageMessage() {
    Open(TextStrings::Get(TextId::ID_FTUE_GOTO_MAP_TXT));
    okayBtn->Owner().SetActive(false);
}

void MapUI_PopUp_FTUE::ShowFreeRewardMessage() {
    Open(TextStrings::Get(TextId::ID_FTUE_FINISH_TXT));
    // The message before this one switched the button's object off, so it needs switching on as
    // well as making interactable.
    okayBtn->Owner().SetActive(true);
    okayBtn->SetInteractable(true);
    btnText->Set(TextStrings::Get(TextId::ID_COLLECT));
    canTakeBtnClick = true;
}

void MapUI_PopUp_FTUE::OnOkayBtnClick() {
    // Reads and clears the flag in one step, so a quick double tap advances the tour once.
    if (!std::exchange(canTakeBtnClick, false))
        return;
    MapUI_FTUE::Instance()->OnOkay();
}

void MapUI_PopUp_FTUE::PlayFlyAnimForGiftSpinWheel() {
    okayBtn->SetInteractable(false);
    canTakeBtnClick = false;
    const auto tour = MapUI_FTUE::Instance();
    const Vec3 store = tour->GetShopBtnPos();
    FlyMe(freeGiftObj, store, FLY_SECONDS, 0, {0, 0}, Ease::InBack, {});
    // Only the second picture carries the ending: it starts 0.1 s later and flies equally long, so
    // it lands last, at 2.1 s. The store's tab accepts taps only from then on.
    FlyMe(spinWheelObj, store, FLY_SECONDS, SECOND_FLIGHT_DELAY, {0, 0}, Ease::InBack, [this, tour] {
        tour->HighLightBtn(MapUI::Screen::STORE);
        tour->ShowMsgPopUp(false);
        Hide();
        rewardsObj->SetActive(false);
        Reset();
    });
}

void MapUI_PopUp_FTUE::FlyMe(Ref<SceneObject> mover, Vec3 destination, float flyTime, float delay, Vec2 offset,
                             Ease ease, Action onComplete) {
    const Vec3 to = destination + Vec3(offset, 0);
    // With the last three points equal, the path is a straight line covered mostly at the start:
    // at parameter 0.5 only 0.5 cubed, one eighth of the way, is left. The ease then reshapes the
    // timing.
    Tween::MoveBezier(mover, {mover->Position(), to, to, to}, flyTime)
        .SetDelay(delay)
        .SetEase(ease)
        .SetOvershoot(FLY_OVERSHOOT)
        .OnComplete(this, std::move(onComplete));
}

void MapUI_PopUp_FTUE::Reset() {
    Tween::Cancel(std::exchange(handAnimTweenId, std::nullopt));
    ftueMsg->Set("");
    handObj->SetActive(false);
    canTakeBtnClick = false;
    okayBtn->SetInteractable(false);
}

void MapUI_PopUp_FTUE::Hide() {
    tweener->Close();
}

} // namespace zorbel
