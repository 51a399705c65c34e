/*
 * Drives the love tale's pop-ups: the info and play panels, the win and loss results, and the
 * offers of a fresh run. The run's state is reached through LoveTaleHandler; the pop-ups read it
 * when they open and pass the player's choices back to it. Play stores the chosen level in
 * GlobalData and loads the game scene, and both result pop-ups lead back to the map scene. Coins
 * and rewarded videos are two ways to the same end, LoveTaleFailPopup::Relaunch.
 */
#include "story/lovetale/LoveTalePopups.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "play/boosts/BoostDialogUI.h"
#include "services/ads/AdController.h"
#include "services/ads/AdvManager.h"
#include "services/ads/offers/GiftOverlay.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/PopupCanvas.h"
#include "shell/QelLoading.h"
#include "shell/SpriteLoader.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "story/lovetale/LoveTaleGameUIHandler.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/lovetale/LoveTaleMapUIHandler.h"
#include "story/lovetale/LoveTaleTimer.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LoveTaleInfo);
COMPONENT(LoveTalePreLevelPopup);
COMPONENT(LoveTalePreLevelFreeVideo);
COMPONENT(LoveTaleWinPopup);
COMPONENT(LoveTaleLossPopup);
COMPONENT(LoveTaleEventClearPopup);
COMPONENT(LoveTaleFailPopup);
COMPONENT(LoveTaleVideoHandler);
COMPONENT(LoveTaleGameUIHandler);

namespace {

constexpr float CLOSE_BUTTON_DELAY = 1;
// The number shown for the first level of each stage, one above the index at which the stage
// begins: 0, 3 and 7. These have to stay in step with the milestones in LoveTaleModel.
constexpr int FIRST_LEVELS[] = {1, 4, 8};
constexpr int DEFAULT_PRICE = 120;
constexpr std::int64_t MOST_SPENT_FOR_FREE_VIDEO = 250;

Ref<LoveTaleHandler> Tale() {
    return LoveTaleHandler::Instance();
}

void LoadScene(int scene) {
    if (QelLoading::HasInstance())
        QelLoading::Instance()->ShowLevelLoadingEffect(scene);
}

void CloseRating() {
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

void OpenRating() {
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRateEventPopup(EventRatingUI::EventName::TikiHunt);
}

/// The stage and the place inside it of the level being played.
struct StagePlace {
    int stage = 0, place = 0;
};

StagePlace CurrentStagePlace() {
    const auto tale = Tale();
    return {tale->GetStageIndex(), tale->GetMappedIndex()};
}

} // namespace

void CloseLoveTalePopup(const Ref<PlaneTweener>& tweener, Action then) {
    // Without a tweener there is nothing to animate or destroy, but the follow-up still runs, so a
    // scene change chained to the closing is not lost.
    if (!tweener) {
        if (then)
            then();
        return;
    }
    // The callback runs later, so it holds its own references to the pop-up and the follow-up, and
    // tests whether the pop-up still exists before destroying it.
    const Ref<SceneObject> popup = tweener->Owner();
    tweener->Close([popup, then] {
        if (popup)
            Destroy(popup);
        if (then)
            then();
    });
}

// Info

void LoveTaleInfo::OnStart() {
    goButton->SetActive(LoveTaleHandler::HasInstance() && !Tale()->loveTaleInProgress);
}

void LoveTaleInfo::OnEnable() {
    LoveTaleTimer::onTimerUpdate.AddOnce(this, &LoveTaleInfo::OnTimerUpdate);
    LoveTaleTimer::onTimerEnd.AddOnce(this, &LoveTaleInfo::OnTimerEnd);
    // The close button stays hidden for the first second after opening.
    closeButton->SetActive(false);
    if (LoveTaleHandler::HasInstance()) {
        timerText->Set(QelExtensions::ToQelString(Tale()->GetRemainingTime()));
        CallAfter(CLOSE_BUTTON_DELAY, [this] { closeButton->SetActive(true); });
    }
    OpenRating();
}

void LoveTaleInfo::OnDisable() {
    // The timer's events are static and outlive the pop-up, so both subscriptions end here.
    // CancelCalls drops the pending call that shows the close button, which holds a bare pointer
    // to this object.
    LoveTaleTimer::onTimerUpdate.Remove(this, &LoveTaleInfo::OnTimerUpdate);
    LoveTaleTimer::onTimerEnd.Remove(this, &LoveTaleInfo::OnTimerEnd);
    CancelCalls();
}

void LoveTaleInfo::OnTimerUpdate(std::string time) {
    timerText->Set(time);
}

void LoveTaleInfo::OnTimerEnd() {
    goButton->SetActive(false);
}

void LoveTaleInfo::LaunchLoveTale() {
    HidePopup();
    // Set before the launch, so that whatever runs during LaunchLoveTale already finds the flag
    // raised.
    Tale()->loveTaleLoadedByUser = true;
    if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->LaunchLoveTale();
}

void LoveTaleInfo::HidePopup() {
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->MarkPopupShowed();
    CloseLoveTalePopup(tweener);
    CloseRating();
}

// Play

void LoveTalePreLevelPopup::Setup(int levelNumber) {
    _levelNumber = levelNumber;
    const auto tale = Tale();
    tale->SetCurrentLevel(levelNumber);
    currentLevel->Set(tale->currentStage);
    const int won = tale->GetClearedLevelseCount();
    // Entry 0 stands for no wins, so twelve wins need a thirteenth entry. A count past the end of
    // the list sets the bar to 0.
    progressBar->SetCurValue(won < static_cast<int>(progressVal.size()) ? progressVal[won] : 0);
    OpenRating();
}

void LoveTalePreLevelPopup::PlayGame() {
    // GetPlayingLevel turns the tale's own level number into the one to play, and GlobalData must
    // hold it before the game scene is requested.
    GlobalData::Level = Tale()->GetPlayingLevel(_levelNumber);
    Tale()->playPopupEnable = false;
    LoadScene(Constants::Levels::GAME);
}

void LoveTalePreLevelPopup::ShowBoosterInfo() {
    boosterInfo->SetActive(true);
}

void LoveTalePreLevelPopup::HidePopup() {
    CloseLoveTalePopup(tweener);
    CloseRating();
    Tale()->playPopupEnable = false;
}

void LoveTalePreLevelFreeVideo::OnCreate() {
    // Tied to creation and destruction rather than to enabling, because Refresh switches its own
    // object off. A subscription that ended on disabling could not bring the button back when a
    // video loads later.
    AdController::OnRewardedVideoLoaded.AddOnce(this, &LoveTalePreLevelFreeVideo::Refresh);
    Refresh();
}

void LoveTalePreLevelFreeVideo::OnDestroy() {
    AdController::OnRewardedVideoLoaded.Remove(this, &LoveTalePreLevelFreeVideo::Refresh);
}

void LoveTalePreLevelFreeVideo::Refresh() {
    // All three conditions must hold: the level for reward ads is reached, spending is at most 250
    // (exactly 250 still qualifies), and a video is ready.
    const bool offered = UnlockManager::MaxLevelUnlocked() >= UnlockManager::REWARD_AD_LEVEL() &&
                         LocalAnalytics::Instance()->GetDollarsInAppPurchase() <= MOST_SPENT_FOR_FREE_VIDEO &&
                         AdController::IsRewardedVideoAdReady();
    Owner().SetActive(offered);
    SetInteractable(offered);
}

void LoveTalePreLevelFreeVideo::OnClick() {
    QelButtonInteractable::OnClick();
    // Hidden before the video starts, so a second tap cannot ask for another one.
    Owner().SetActive(false);
    // Resolved now and held by the callback, so that the level can be started after the video
    // without going back to this button.
    const Ref<LoveTalePreLevelPopup> popup =
        preLevelPopUp ? Ref<LoveTalePreLevelPopup>(preLevelPopUp) : GetComponentInParent<LoveTalePreLevelPopup>();
    AdvManager::Instance()->ShowRewardedVideo(EVENT_KEY, [popup] {
        const BoostType boost = PreLevelBoostList[Random::Range(0, static_cast<int>(PreLevelBoostList.size()))];
        // The boost is the next level's free one: it is not kept in the stock.
        const auto play = [popup, boost] {
            if (BoostDialogUI::HasInstance())
                BoostDialogUI::Instance()->AwardFreeBoost(boost, 1, ReasonLabel::RewardedBoost, false);
            if (popup)
                popup->PlayGame();
        };
        // The overlay shows the boost's icon and takes play as its callback. Without an overlay
        // the same steps run at once; either way the boost is awarded before the game scene is
        // requested.
        if (GiftOverlay::HasInstance())
            GiftOverlay::Instance()->Show(SpriteLoader::Instance()->GetBoostIconSprite(boost), play);
        else
            play();
    });
}

// Level results

void LoveTaleWinPopup::OnEnable() {
    const auto [stage, place] = CurrentStagePlace();
    levelText->Set(Tale()->currentStage);
    // The first three markers are always on; the fourth joins from stage 1 and the fifth in stage
    // 2.
    for (int index = 0; index < static_cast<int>(stageIndicator.size()); ++index)
        stageIndicator[index]->SetActive(index < 3 || (index == 3 && stage >= 1) || (index == 4 && stage == 2));
    // In stage 1 the texts run 4, 5, 6, 7 and on. Texts of hidden markers are set as well.
    for (int index = 0; index < static_cast<int>(levelTxt.size()); ++index)
        levelTxt[index]->Set(std::to_string(FIRST_LEVELS[stage] + index));
    progressBar->SetCurValue(LoveTaleBarValue(progressValue, stage, place));
}

void LoveTaleWinPopup::OnNextPressed() {
    // The map is loaded from the closing callback, so the pop-up finishes its animation and is
    // destroyed first.
    CloseLoveTalePopup(tweener, [] { LoadScene(Constants::Levels::MAP); });
}

void LoveTaleLossPopup::OnEnable() {
    const auto [stage, place] = CurrentStagePlace();
    levelText->Set(Tale()->GetLevelString());
    // Stages 0, 1 and 2 show 3, 4 and 5 markers, which are the stage lengths given by the
    // milestones 3, 7 and 12.
    for (int index = 0; index < static_cast<int>(levels.size()); ++index)
        levels[index]->SetActive(index < stage + 3);
    for (int index = 0; index < static_cast<int>(levelTxt.size()); ++index)
        levelTxt[index]->Set(std::to_string(FIRST_LEVELS[stage] + index));
    progress->SetCurValue(LoveTaleBarValue(progressValue, stage, place));
}

void LoveTaleLossPopup::OnRestartPressed() {
    CloseLoveTalePopup(tweener, [] { LoadScene(Constants::Levels::MAP); });
}

// The end of the tale

void LoveTaleEventClearPopup::CollectRewards() {
    // The run is marked as ended before the tale is left, the same order that LoveTaleTimer keeps
    // when the time runs out.
    Tale()->SetEventEnd();
    Tale()->ExitLoveTale();
}

void LoveTaleEventClearPopup::HidePopup() {
    CloseLoveTalePopup(tweener);
}

void LoveTaleFailPopup::OnStart() {
    // The price is read once, and OnPurchasePressed charges this stored value, so the player pays
    // the amount shown.
    currentPrice = LoveTaleHandler::HasInstance() ? Tale()->GetPrice() : DEFAULT_PRICE;
    coinsCountText->Set(std::to_string(currentPrice));
}

void LoveTaleFailPopup::OnPurchasePressed() {
    // A refused spend leaves the run as it was and offers the shop. Nothing here resumes the
    // purchase afterwards, so the player has to press the button again.
    if (!ItemManager::Instance()->TrySpendGems(currentPrice, ReasonLabel::LoveTalePurchase)) {
        if (PopupCanvas::HasInstance())
            // The shop opens over the panel, which stays for the purchase that follows.
            PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, "LoveTale", QelPivot::None, false);
        return;
    }
    QelLog::Info("User has enough coins and buyed this successfully and send the user to the map");
    Relaunch();
}

// Reached after a successful coin purchase and from LoveTaleVideoHandler once enough videos are
// watched. It makes no check of its own, so a caller must have settled the payment first.
void LoveTaleFailPopup::Relaunch() {
    // The new run is stored in the frame in which the coins were spent.
    Tale()->ResetAndRestart();
    CloseLoveTalePopup(tweener);
    if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->LaunchLoveTale();
    LoadScene(Constants::Levels::MAP);
}

void LoveTaleFailPopup::ClosePressed() {
    CloseLoveTalePopup(tweener);
    // Inside the tale, declining the offer also leaves it; outside, only the panel closes.
    if (Tale()->loveTaleInProgress)
        Tale()->ExitLoveTale();
}

void LoveTaleVideoHandler::OnEnable() {
    info->SetActive(true);
    AdController::OnRewardedVideoLoaded.AddOnce(this, &LoveTaleVideoHandler::OnRewardedVideoLoaded);
    Refresh();
}

void LoveTaleVideoHandler::OnDisable() {
    AdController::OnRewardedVideoLoaded.Remove(this, &LoveTaleVideoHandler::OnRewardedVideoLoaded);
}

void LoveTaleVideoHandler::Refresh() {
    const int watched = Tale()->GetVideoCounter();
    // The ordinary state is set in full first, then overridden below when the goal is met. With 2
    // videos watched the text is "2/5", and the button works only if a video is ready and the wait
    // since the last one is over.
    videoIcon->sprite = videoSprite;
    videoButtonText->Set(std::to_string(watched) + "/" + std::to_string(MAX_VIDEOS_TO_WATCH));
    rewardedButton->SetInteractable(AdController::IsRewardedVideoAdReady() && Tale()->IsAdsTimeCompleted());
    if (watched >= MAX_VIDEOS_TO_WATCH) {
        info->SetActive(false);
        // With five watched the button starts the run instead of a video, so neither a ready video
        // nor the wait matters any more.
        rewardedButton->SetInteractable(true);
        videoIcon->sprite = flowerSprite;
        videoButtonText->Set(TextStrings::Get(TextId::ID_PLAY));
    }
}

void LoveTaleVideoHandler::OnRewardedVideoLoaded() {
    // The event itself tells that a video is there, so only the wait is left to test.
    if (Tale()->IsAdsTimeCompleted())
        rewardedButton->SetInteractable(true);
}

void LoveTaleVideoHandler::WatchVideo() {
    if (Tale()->GetVideoCounter() >= MAX_VIDEOS_TO_WATCH) {
        loveTaleFailPopup->Relaunch();
        return;
    }
    if (!AdController::IsRewardedVideoAdReady())
        return;
    // Locked while the video is requested, so it cannot be started twice. Refresh sets the button
    // again after a reward, and the second callback unlocks it otherwise.
    rewardedButton->SetInteractable(false);
    const Ref<LoveTaleVideoHandler> self = this;
    AdvManager::Instance()->ShowRewardedVideo(
        LOCATION,
        [self] {
            // Counted and timed even if the pop-up is gone by now, so a watched video is not lost.
            // Both come before Refresh, which reads them.
            Tale()->IncreaseVideoCounter();
            Tale()->SetNextAdTime();
            if (self)
                self->Refresh();
        },
        [self] {
            if (self)
                self->rewardedButton->SetInteractable(true);
        });
}

// The game scene

void LoveTaleGameUIHandler::ShowLevelWinPopup() {
    const auto copy =
        QelExtensions::OpenUnder(QelAssetBundleManager::Instance()->GetLoveTalesPopup(LOVETALE_WIN_POPUP), parent);
    // OpenUnder may give nothing back, so the copy is tested before it takes the name it was
    // requested by.
    if (copy)
        copy->name = LOVETALE_WIN_POPUP;
}

void LoveTaleGameUIHandler::ShowLevelFailedPopup() {
    const auto copy =
        QelExtensions::OpenUnder(QelAssetBundleManager::Instance()->GetLoveTalesPopup(LOVETALE_FAIL_POPUP), parent);
    if (copy)
        copy->name = LOVETALE_FAIL_POPUP;
}

} // namespace zorbel
