/*
 * Runs the offer to play on from the moment it is shown until the player accepts or gives up. Open
 * prices the offer and fills the view, and the ways to accept (coins, video, pass, starter pack)
 * meet in OnGameContinued, which resumes the game and reports the choice. Declining goes through
 * ClosePressed to ClosePopup, which ends the game. The flag isContinueActive guards most entry
 * points, so late clicks and purchase or ad events do nothing once the offer is over. LevelStarted
 * has to run before the first offer of a level, because it sets the price step.
 */
#include "play/menus/ContinueUI.h"

#include "board/BubbleBoard.h"
#include "events/crownrush/CrownRushManager.h"
#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/lifecycle/DelayedEnable.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/CountdownTimer.h"
#include "foundation/ui/widgets/QelToast.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/storage/Prefs.h"
#include "play/GameplayController.h"
#include "play/endless/NGameplayController.h"
#include "play/menus/NewContinueUI.h"
#include "play/scene/GameSceneController.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/QelAudioSource.h"
#include "services/ads/AdController.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/LevelPlayMonitor.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/PopupCanvas.h"
#include "store/billing/BillingManager.h"
#include "story/pass/ZidivuvIrirManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(ContinueUI);

namespace {

constexpr int LEVELS_PER_PRICE_STEP = 200;
// Taken from the size of the table, so that a longer or shorter table moves the cap with it.
constexpr int LAST_PRICE_STEP = AppConfig::ContinueCost.size() - 1;
/// A board with fewer bubbles or rows than these counts as nearly cleared.
constexpr int CLOSE_BUBBLES = 30, CLOSE_ROWS = 4;
constexpr float TICKING_VOLUME = 0.5f, STARTER_PACK_DELAY = 0.1f;
constexpr const char* HIT_CATEGORY = "Continue_V5";

Ref<GameplayController> Controller() {
    return GameplayController::Instance();
}

bool IsEndless() {
    return GlobalData::IsNeverlandLevel();
}

void AddBalls(int balls) {
    Controller()->AddMoreBall(balls, true);
    QelToast::Instance()->Show(TextStrings::GetFmt(TextId::ID_ADDED_BALLS, balls));
}

void OpenCoinShop() {
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, "Continue");
}

// Lets an offer animate out where it has a tween, and switches it off directly where it has none.
// A null or already hidden offer is left alone, so this can be called without checking first.
void CloseOffer(Ref<SceneObject> offer) {
    if (!offer || !offer->IsActiveSelf())
        return;
    if (const auto tween = offer->GetComponent<TweenMe>())
        tween->CloseDisable();
    else
        offer->SetActive(false);
}

// Unlike CloseOffer this takes effect at once, which suits callers that may show the same object
// again straight away.
void HideOffer(Ref<SceneObject> offer) {
    if (offer)
        offer->SetActive(false);
}

} // namespace

// Prices and offers

int ContinueUI::FirstPriceStep(int level) {
    // Levels 1 to 200 give step 0 and 201 to 400 give step 1, since (201 - 1) / 200 is 1. The
    // clamp keeps very high levels on the last step, and a level of 0 on the first.
    return Clamp((level - 1) / LEVELS_PER_PRICE_STEP, 0, LAST_PRICE_STEP);
}

int ContinueUI::LevelPrice(int step, float remoteMultiplier) {
    // The step must lie inside the table: `at` throws otherwise. FirstPriceStep and RaisePrice
    // both keep to that range.
    const float cost = static_cast<float>(AppConfig::ContinueCost.at(step));
    // The fraction is cut off only after both factors are applied, and the cap comes last, so no
    // multiplier can lift the price above the maximum.
    return std::min(AppConfig::MAX_CONTINUE_COST,
                    static_cast<int>(remoteMultiplier * AppConfig::ConfigAdjustFactor() * cost));
}

int ContinueUI::EndlessPrice(float secondsPlayed) {
    // The price grows with the time played: 90 seconds count as 1.5 minutes, provided that lies
    // between the two limits. The lower limit keeps a very short game from being almost free.
    const float minutes = std::clamp<float>(secondsPlayed / 60, AppConfig::NEVERLAND_MIN_DURATION_MINUTE,
                                            AppConfig::NEVERLAND_MAX_DURATION_MINUTE);
    const float price = minutes * AppConfig::ConfigAdjustFactor() * AppConfig::BASE_NEVERLAND_CONTINUE_COST;
    return std::min(AppConfig::MAX_NEVERLAND_CONTINUE_COST, static_cast<int>(price));
}

int ContinueUI::TotalContinueCount() {
    return Prefs::GetInt(PP_KEY_TOTAL_CONTINUE_COUNT, 0);
}

// An ad must be loaded and the user setting must allow it. The endless mode then checks only its
// own limit on videos, while a level also asks for a minimum level, no earlier continue in this
// game and a player who has spent little.
bool ContinueUI::CanShowRewardedVideo() const {
    if (!AdvManager::Instance()->HasRewardedVideo() || !QelSetting::Instance()->userSetting.rewardedVideo)
        return false;
    if (IsEndless())
        return videoContinueCounter < AppConfig::MAX_VIDEO_CONTINUE_NEVERLAND;
    return videoContinueCounter < AppConfig::MAX_VIDEO_CONTINUE_NORMAL &&
           GlobalData::Level >= UnlockManager::REWARD_AD_LEVEL() && Controller()->continueCount == 0 &&
           LocalAnalytics::Instance()->GetDollarsInAppPurchase() <= AppConfig::CONTINUE_REW_VIDEO_MAX_PURCHASE_AMOUNT;
}

// The pass is offered only while its event is running and only to those who don't own it yet.
bool ContinueUI::CanShowPass() {
    const auto pass = ZidivuvIrirManager::Instance();
    return !IsEndless() && pass->IsEventStarted() && !pass->IsEventEnded() && !pass->IsPassPurchased();
}

bool ContinueUI::IsCrownRushActive() {
    return CrownRushManager::HasInstance() && CrownRushManager::Instance()->IsStreakAvailable();
}

// Showing

void ContinueUI::OnEnable() {
    // Enabling can happen repeatedly. Removing the handler first keeps it registered once; a
    // second registration would hand out the balls twice for one purchase.
    BillingManager::ProductAwarded.Remove(this, &ContinueUI::OnPurchase);
    BillingManager::ProductAwarded.Add(this, &ContinueUI::OnPurchase);
}

void ContinueUI::LevelStarted() {
    // Only a normal game starts at a step that depends on its level; other types begin at the
    // bottom of the table.
    continueCounter = Controller()->GetGameType() == GameType::Normal ? FirstPriceStep(GlobalData::Level) : 0;
    for (auto* event : {&AdController::OnRewardedVideoLoaded, &AdController::OnRewardedVideoAdClosed}) {
        // Removed before it is added for the same reason as in OnEnable: this runs again with each
        // level.
        event->Remove(this, &ContinueUI::CheckVisibility);
        event->Add(this, &ContinueUI::CheckVisibility);
    }
}

void ContinueUI::ShowUI(bool enable) {
    if (enable)
        Open();
    else
        Hide();
}

void ContinueUI::Open() {
    // Has to be set before ShowRewardedOrPassPanel, which shows nothing while the offer is
    // inactive.
    isContinueActive = true;
    // Comes before SetStyle and the analytics hit, as both read isCloseContinue for the title and
    // the label.
    CalculateIfCloseContinue(CLOSE_BUBBLES, CLOSE_ROWS);
    Prefs::SetInt(PP_KEY_TOTAL_CONTINUE_COUNT, TotalContinueCount() + 1);
    ShowRewardedOrPassPanel();
    activeUIObj = newContinueUI->Owner();
    activeUIObj->SetActive(true);
    if (IsEndless()) {
        SetStyleForNeverland();
    } else {
        isStarterPackShown = false;
        SetStyle();
        SetupCrownRushContent();
        LevelPlayMonitor::Instance()->ContinueShown(continuePrice);
    }
    QelGoogleAnalytics::Instance()->SendEventHit(HIT_CATEGORY, "ContinueShow",
                                                 isCloseContinue ? "SoClose" : "NotSoClose", continuePrice);
}

// Takes the offer down without declining it: no game over follows and nothing is reported, unlike
// ClosePopup.
void ContinueUI::Hide() {
    isContinueActive = false;
    StopCountdown();
    delayedEnable->SetEnabled(false);
    if (activeUIObj && activeUIObj->IsActiveSelf()) {
        if (const auto tweener = activeUIObj->GetComponent<PlaneTweener>())
            tweener->CloseDisable();
        activeUIObj->SetActive(false);
    }
    HideOffer(rewardedAd);
    HideOffer(passPurchaseObj);
}

// Either limit is enough, and both are exclusive: 29 bubbles in ten rows count as close, 30
// bubbles in four rows don't. The endless mode is never close.
void ContinueUI::CalculateIfCloseContinue(int minBubbleCount, int minRowCount) {
    const auto board = Controller()->GetBubbleBoard();
    isCloseContinue = !IsEndless() && (std::ssize(board->getBubbleList()) < minBubbleCount ||
                                       board->GetNumberOfRemainingRows() < minRowCount);
}

void ContinueUI::SetStyle() {
    // Drawn once per showing and kept, so that OnVideoWatched awards the same number that the
    // label promises.
    videoBubbles = QelRandom::pickRandom(AppConfig::CONTINUE_REWARDED_VIDEO_BALLS);
    videoBubbleTxt->Set("+" + std::to_string(videoBubbles));
    newContinueUI->SetTitle(isCloseContinue ? TextStrings::Get(TextId::ID_ALMOST_THERE) + "!"
                                            : TextStrings::Get(TextId::ID_CONTINUE_TITLE));
    continuePrice = LevelPrice(continueCounter, QelFireConfig::CONTINUE_PRICE_MULTI());
    newContinueUI->ShowBubbleInfo(continuePrice);
    // Each new offer starts at the first stage again, even if the last one ended on the warnings.
    stage = Stage::Offer;
}

void ContinueUI::SetStyleForNeverland() {
    audioSource->Play(BaseManager::Instance()->sfxUI.continuePopUp, TICKING_VOLUME, true);
    // When the time is up this acts like a press on close, which in the endless mode declines at
    // once.
    timer->StartTimer(CONTINUE_TIME, [this] { ClosePressed(false); });
    continuePrice = EndlessPrice(NGameplayController::Instance()->GameplayDuration);
    newContinueUI->SetUIForNeverland(TextStrings::Get(TextId::ID_NEVERLAND_CONTINUE_TITLE_2),
                                     TextStrings::Get(TextId::ID_NEVERLAND_CONTINUE), continuePrice);
}

void ContinueUI::SetupCrownRushContent() {
    if (IsCrownRushActive() && CrownRushManager::Instance()->GetCurrentCrownLevel() > 0)
        GameSceneController::Instance()->ShowCrownRushPanel(true, true, true);
}

// Handles ad events, which can arrive when no game is running. The controller is checked first
// because the rules for the video read from it.
void ContinueUI::CheckVisibility() {
    if (GameplayController::HasInstance() && rewardedAd)
        ShowRewardedOrPassPanel();
}

// Hides both panels and then shows at most one, with the video taking precedence over the pass.
// Starting from hidden means that repeated calls always reflect the current state.
void ContinueUI::ShowRewardedOrPassPanel() {
    HideOffer(rewardedAd);
    HideOffer(passPurchaseObj);
    if (!isContinueActive)
        return;
    if (rewardedAd && CanShowRewardedVideo())
        rewardedAd->SetActive(true);
    else if (passPurchaseObj && CanShowPass())
        ShowPassPurchasePanel();
}

void ContinueUI::ShowPassPurchasePanel() {
    passPurchaseObj->SetActive(true);
    // Without a billing connection there is no store price to show, so the button carries a plain
    // caption.
    zidivuvIrirCost->Set(BillingManager::IsBillingConnected()
                             ? BillingManager::GetPrice(BillingManager::Ids::ZIDIVUV_IRIR)
                             : TextStrings::Get(TextId::ID_BUY));
}

// Playing on

void ContinueUI::ContinuePressed() {
    if (!isContinueActive)
        return;
    // Stopped before the payment, so that the countdown can't decline the offer while the coin
    // shop is open.
    StopCountdown();
    // A failed payment leaves the offer active, so the player can buy coins and press again.
    if (!ItemManager::Instance()->TrySpendGems(continuePrice, ReasonLabel::ContinueBuy)) {
        OpenCoinShop();
        return;
    }
    if (!IsEndless()) {
        AddBalls(AppConfig::CONTINUE_BALLS);
        // Affects the next offer only. continuePrice keeps the amount just paid until SetStyle
        // computes it anew, so the two reports below still name the right price.
        RaisePrice();
        LevelPlayMonitor::Instance()->ContinuePurchased(continuePrice);
    }
    OnGameContinued(false, false);
}

void ContinueUI::RewardedVideoPressed() {
    if (!isContinueActive)
        return;
    if (IsEndless())
        HideOffer(rewardedAd);
    else
        CloseOffer(rewardedAd);
    StopCountdown();
    // The callback may run long after the click, when this component may be gone, hence the check
    // on `self`.
    AdvManager::Instance()->ShowRewardedVideo(IsEndless() ? "NeverlandContinue" : "Continue", [self = Ref(this)] {
        if (self)
            self->OnVideoWatched();
    });
}

// A video counts against the limit in CanShowRewardedVideo but leaves the price step alone, so the
// next offer for coins costs no more than before.
void ContinueUI::OnVideoWatched() {
    ++videoContinueCounter;
    if (!IsEndless()) {
        AddBalls(videoBubbles);
        LevelPlayMonitor::Instance()->ContinuedByVideo(videoBubbles);
    }
    OnGameContinued(true, false);
}

void ContinueUI::ShowPassBenefitsPopUp() {
    if (ZidivuvIrirManager::HasInstance())
        ZidivuvIrirManager::Instance()->ShowZidivuvIrirPurchasePopUp();
}

void ContinueUI::OnPurchase(const std::string& id) {
    // The event reports other products too; only the pass, bought while the offer is open,
    // continues the game.
    if (id != BillingManager::Ids::ZIDIVUV_IRIR || !isContinueActive)
        return;
    HideOffer(passPurchaseObj);
    if (!IsEndless())
        AddBalls(AppConfig::CONTINUE_BALLS);
    OnGameContinued(false, true);
}

void ContinueUI::CheckForStarterPack() {
    // The pack needs a store connection and a level; otherwise the coin shop opens instead.
    if (!BillingManager::IsBillingConnected() || IsEndless()) {
        OpenCoinShop();
        return;
    }
    starterPackObj->SetActive(true);
    isStarterPackShown = true;
}

void ContinueUI::OnStarterPackPressed() {
    if (!BillingManager::IsBillingConnected()) {
        QelLog::Dbg("IAP Not Initilized yet");
        return;
    }
    BillingManager::Instance()->Purchase(BillingManager::Ids::STARTER_PACK, "Continue popup Starter pack");
    delayedEnable->SetEnabled(true);
}

void ContinueUI::ContinueOnPurchase() {
    StartRoutine(ContinueDelayCall());
}

// Waits a moment before it resumes the game. In a level the pack earns the same balls as a coin
// continue and raises the price step too, so the step reported is the one after the raise.
Routine ContinueUI::ContinueDelayCall() {
    co_await Seconds(STARTER_PACK_DELAY);
    if (!IsEndless()) {
        AddBalls(AppConfig::CONTINUE_BALLS);
        RaisePrice();
        LevelPlayMonitor::Instance()->ContinuedByStarterPack(continueCounter);
    }
    OnGameContinued(false, true);
    CloseOffer(starterPackObj);
}

void ContinueUI::RaisePrice() {
    // Stops at the last step, so that the lookup in LevelPrice stays inside the table however
    // often the player continues.
    continueCounter = std::min(continueCounter + 1, LAST_PRICE_STEP);
}

// The common end of every way to accept. A video takes precedence over billing in the action's
// name, and with neither flag set the continue was paid in coins.
void ContinueUI::OnGameContinued(bool isVideo, bool isBilling) {
    Controller()->GameContinued(isVideo);
    const char* action = isVideo ? "ContinueVideo" : isBilling ? "ContinueBilling" : "ContinuePurchased";
    const std::string label = isCloseContinue ? "SoClose" : std::string("NotSoClose_") + getCurrentUIName();
    QelGoogleAnalytics::Instance()->SendEventHit(HIT_CATEGORY, action, label, continuePrice);
}

// Declining

void ContinueUI::ClosePressed(bool /*isTimeOut*/) {
    if (!isContinueActive)
        return;
    // A level needs two presses: the first moves from Offer to Warnings, the second closes. The
    // endless mode has no warnings and closes on the first.
    if (IsEndless() || stage == Stage::Warnings) {
        ClosePopup();
        return;
    }
    ChangeWarning();
    stage = Stage::Warnings;
}

void ContinueUI::ChangeWarning() {
    newContinueUI->ShowPerksWarning();
}

void ContinueUI::OnClickOnWarning(int warningIndex) {
    newContinueUI->ShowWarningMsg(warningIndex);
}

// Only the timer stops here; the offer itself stays open.
void ContinueUI::OnLevelUpPressed() {
    timer->Stop();
}

void ContinueUI::StopCountdown() {
    audioSource->Stop();
    timer->Stop();
}

void ContinueUI::ClosePopup() {
    // Cleared first, so that a press, an ad event or a pass purchase during the closing animation
    // can no longer revive the offer.
    isContinueActive = false;
    if (!IsEndless())
        LevelPlayMonitor::Instance()->ContinueDeclined(continuePrice);
    StopCountdown();
    delayedEnable->SetEnabled(false);

    // Holds its own reference to the view, since it may run only after the animation. The game
    // over waits for it, so the pop-up is gone before the game ends.
    const auto giveUp = [view = activeUIObj] {
        view->SetActive(false);
        Controller()->GameOverAfterContinue();
    };
    if (const auto tweener = activeUIObj->GetComponent<PlaneTweener>())
        tweener->Close(giveUp);
    else
        giveUp();
    CloseOffer(rewardedAd);
    CloseOffer(passPurchaseObj);
    GameSceneController::Instance()->ShowCrownRushPanel(false, true, false);
}

} // namespace zorbel
