/*
 * Ties the tale's screen layer and its two characters to the events of LoveTaleHandler and
 * LoveTaleTimer. The handler's onInitilized makes the layer listen to the timer and decide which
 * bars to show; the start and end of gifting swap the progress display for the coins and back.
 * Launch, exit and info requests are passed on to LoveTaleMapUIHandler. The character controller
 * listens on its own and picks its animations and position by whether the tale is cleared.
 */
#include "story/lovetale/LoveTaleMapHelper.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "shell/QelLoading.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/lovetale/LoveTaleMapUIHandler.h"
#include "story/lovetale/LoveTaleTimer.h"

#include <array>

namespace zorbel {

COMPONENT(LoveTaleMapHelper);
COMPONENT(LoveTaleCharacterController);

namespace {

constexpr float COINS_SECONDS = 1.5f;
constexpr std::array<const char*, 4> IDLE_ANIMATIONS{"Hi", "Idle", "Idle_2", "Idle_3"};
constexpr float PROPOSE_SCALE = 0.15f;
constexpr float WIN_SCALE = 0.4f;

// Without a handler the tale counts as not cleared.
bool TaleCleared() {
    return LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->IsEventCleared();
}

} // namespace

// The screen layer

void LoveTaleMapHelper::OnEnable() {
    LoveTaleHandler::onInitilized.AddOnce(this, &LoveTaleMapHelper::OnInitilization);
    LoveTaleHandler::onGiftingStart.AddOnce(this, &LoveTaleMapHelper::ShowCoinGo);
    LoveTaleHandler::onGiftingEnd.AddOnce(this, &LoveTaleMapHelper::HideCoinGo);
}

void LoveTaleMapHelper::OnDisable() {
    LoveTaleHandler::onInitilized.Remove(this, &LoveTaleMapHelper::OnInitilization);
    LoveTaleHandler::onGiftingStart.Remove(this, &LoveTaleMapHelper::ShowCoinGo);
    LoveTaleHandler::onGiftingEnd.Remove(this, &LoveTaleMapHelper::HideCoinGo);
    // The timer subscriptions are made in OnInitilization, not in OnEnable, so after a disable
    // they come back only when onInitilized is raised again.
    LoveTaleTimer::onTimerUpdate.Remove(this, &LoveTaleMapHelper::OnTimerUpdate);
    LoveTaleTimer::onTimerEnd.Remove(this, &LoveTaleMapHelper::OnTimerEnd);
    // Drops a swap still waiting in HideCoinGo, so it does not touch a layer that has been turned
    // off.
    Tween::Cancel(tweenID);
}

void LoveTaleMapHelper::OnInitilization() {
    LoveTaleTimer::onTimerUpdate.AddOnce(this, &LoveTaleMapHelper::OnTimerUpdate);
    LoveTaleTimer::onTimerEnd.AddOnce(this, &LoveTaleMapHelper::OnTimerEnd);
    // Hidden by default; inside the tale it returns only if there are levels left to win and no
    // gift is waiting.
    playButton->SetActive(false);
    const auto tale = LoveTaleHandler::Instance();
    const bool inTale = tale->loveTaleInProgress;
    if (inTale)
        playButton->SetActive(!tale->IsEventCleared() && !tale->IsGiftAvailable());
    topBar->SetActive(inTale);
    bottomBar->SetActive(inTale);
}

void LoveTaleMapHelper::OnTimerUpdate(std::string time) {
    icontimer->Set(time);
}

// Time running out leaves through the UI handler directly, so the loading check in this class's
// ExitLoveTale does not hold it back.
void LoveTaleMapHelper::OnTimerEnd() {
    topBar->SetActive(false);
    bottomBar->SetActive(false);
    playButton->SetActive(false);
    if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->ExitLoveTale();
}

void LoveTaleMapHelper::ShowCoinGo() {
    // The callback runs once the progress display has closed. It holds its own reference to the
    // coins and tests it, because they may be gone by then.
    const Ref<TweenMe> coins = coinObject;
    progressBase->Close([coins] {
        if (coins) {
            coins->Owner().SetActive(true);
            coins->Show();
        }
    });
}

void LoveTaleMapHelper::HideCoinGo() {
    // A second end of gifting restarts the wait, so the swap happens once, 1.5 seconds after the
    // last one.
    Tween::Cancel(tweenID);
    tweenID = Tween::Delay(this, COINS_SECONDS, [this] {
                  coinObject->CloseDisable();
                  progressBase->Owner().SetActive(true);
                  progressBase->Show();
              }).Id();
    // The play button does not wait for the coins: it is back at once, unless the tale is cleared.
    playButton->SetActive(!TaleCleared());
}

void LoveTaleMapHelper::LauchLoveTale() {
    if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->LaunchLoveTale();
}

void LoveTaleMapHelper::ExitLoveTale() {
    // An exit tap is dropped while the loading screen's snowflake is still showing.
    if (QelLoading::HasInstance() && !QelLoading::Instance()->IsSnowFlakeHidden())
        return;
    if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->ExitLoveTale();
}

void LoveTaleMapHelper::ShowInfoPopup() {
    if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->ShowInfoPopup();
}

// The two characters

void LoveTaleCharacterController::OnEnable() {
    LoveTaleHandler::onCharacterDestinationFound.AddOnce(this,
                                                         &LoveTaleCharacterController::OnCharacterDestinationFound);
    LoveTaleHandler::onEventClear.AddOnce(this, &LoveTaleCharacterController::OnLoveTaleClear);
    boyCharactersSkeleton->completed.AddOnce(this, &LoveTaleCharacterController::OnAnimationComplete);
    // The tale may have been cleared before this was enabled, in which case onEventClear will not
    // bring the proposal, so the state is checked as well.
    if (TaleCleared())
        OnLoveTaleClear();
}

void LoveTaleCharacterController::OnDisable() {
    LoveTaleHandler::onCharacterDestinationFound.Remove(this,
                                                        &LoveTaleCharacterController::OnCharacterDestinationFound);
    LoveTaleHandler::onEventClear.Remove(this, &LoveTaleCharacterController::OnLoveTaleClear);
    boyCharactersSkeleton->completed.Remove(this, &LoveTaleCharacterController::OnAnimationComplete);
}

void LoveTaleCharacterController::OnAnimationComplete(const std::string& /*name*/) {
    if (TaleCleared())
        return;
    // Idles are not looped, so each one's end picks the next, and the same one may come twice
    // running. Once the tale is cleared the return above keeps an idle from replacing the
    // proposal.
    boyCharactersSkeleton->SetAnimation(IDLE_ANIMATIONS[Random::Range(0, static_cast<int>(IDLE_ANIMATIONS.size()))],
                                        false);
}

void LoveTaleCharacterController::OnLoveTaleClear() {
    // The proposal plays once at 0.15 of normal speed, while the girl's animation loops at 0.4.
    boyCharactersSkeleton->SetAnimation(PROPOSE_ANIMATION, false);
    boyCharactersSkeleton->SetTimeScale(PROPOSE_SCALE);
    girlCharactersSkeleton->SetAnimation(WIN_ANIMATION, true);
    girlCharactersSkeleton->SetTimeScale(WIN_SCALE);
}

// Once the tale is cleared the given position is ignored in favour of endPoint. Otherwise the
// character goes to it at depth 0, or stays put if no run is recorded.
void LoveTaleCharacterController::OnCharacterDestinationFound(Vec2 position) {
    if (TaleCleared())
        character->SetPosition(endPoint->Position());
    else if (LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleEventData)
        character->SetPosition(Vec3(position.x, position.y, 0));
}

} // namespace zorbel
