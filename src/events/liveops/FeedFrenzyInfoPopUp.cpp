#include "events/liveops/FeedFrenzyInfoPopUp.h"

#include "events/liveops/FeedFrenzyConstants.h"
#include "events/liveops/LiveOpsManager.h"
#include "events/liveops/LiveOpsScreens.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(FeedFrenzyInfoPopUp);

namespace {

/// Each gift of the chest waits this long at the highlight before it flies on.
constexpr float GIFT_DELAY_SECONDS = 3;

} // namespace

void FeedFrenzyInfoPopUp::Show() {
    const auto liveOps = LiveOpsManager::Instance();
    Stage1Target->Set(fmt::format("x{}", LiveOpsModel::GetFoodItemTargets(1)));
    Stage2Target->Set(fmt::format("x{}", LiveOpsModel::GetFoodItemTargets(2)));
    Stage3Target->Set(fmt::format("x{}", LiveOpsModel::GetFoodItemTargets(3)));
    FoodIcon->sprite = liveOps->GetFrenzyDIshItemsSprite();
    const int target = liveOps->GetFrenzyFoodItemsTarget();
    const int food = std::min(liveOps->GetFrenzyFoodItemsCollected(), target);
    progressText->Set(fmt::format("{}/{}", food, target));
    LiveOpsScreens::SetBar(*progressBar, 0, static_cast<float>(target), static_cast<float>(food));
    const int stage = liveOps->LiveEventsData.FeedingFrenzyStage;
    for (std::size_t indicator = 0; indicator < stageIndicator.size(); ++indicator)
        stageIndicator[indicator]->SetActive(static_cast<int>(indicator) + 1 == stage);
    const bool chest = liveOps->IsFrenzyChestAvailable();
    collectBtn->SetActive(chest);
    playNextBtn->SetActive(!chest);
    Owner().SetActive(true);
    LiveOpsScreens::ShowRating(EventRatingUI::EventName::FeedingFrenzy);
}

void FeedFrenzyInfoPopUp::OnCollectBtnClick() {
    if (std::exchange(rewardInProgress, true))
        return;
    const auto liveOps = LiveOpsManager::Instance();
    // The next dish is stored in the frame that hands this one's gifts over, so that a game closed during their
    // flight pays them once and offers the chest no more.
    GiftManager::Instance()->GiveGiftInSequence(
        FeedFrenzyConstants::FreeRewards(liveOps->LiveEventsData.FeedingFrenzyStage), Owner().Position(), false,
        GIFT_DELAY_SECONDS);
    LiveOpsScreens::PlayChestSound();
    OnCloseBtnClick();
    liveOps->ResetFrenzyFoodEvent();
    LiveOpsManager::ProgressUpdate.Raise();
}

void FeedFrenzyInfoPopUp::OnCloseBtnClick() {
    LiveOpsScreens::Close(*tweener);
    LiveOpsScreens::CloseRating();
}

void FeedFrenzyInfoPopUp::OnPlayBtnClick() {
    LiveOpsScreens::CloseAndPlay(*tweener);
    LiveOpsScreens::CloseRating();
}

} // namespace zorbel
