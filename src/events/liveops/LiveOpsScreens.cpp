/*
 * Helpers without state of their own: they read the manager's progress, scale bars, and pass
 * rating, sound and gift calls to the singletons that own them. The rating and sound helpers do
 * nothing while their singleton is absent.
 */
#include "events/liveops/LiveOpsScreens.h"

#include "events/liveops/LiveOpsManager.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/audio/AudioClip.h"
#include "presentation/audio/BaseManager.h"
#include "rewards/GiftManager.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/popups/ShowAdPopup.h"

#include <algorithm>
#include <limits>

namespace zorbel::LiveOpsScreens {

int Collected() {
    const auto liveOps = LiveOpsManager::Instance();
    // A feeding frenzy counts its food elsewhere, so it gives 0 here.
    return liveOps->IsKeyRushLive() || liveOps->IsPuzzleQuestLive() ? liveOps->LiveEventsData.KeysCollected : 0;
}

int Target() {
    const auto liveOps = LiveOpsManager::Instance();
    // With no event the goal is out of reach, so a check such as collected >= target fails for a
    // count of 0.
    return liveOps->LiveEventsData.CurrentEvent ? liveOps->KeyTarget() : std::numeric_limits<int>::max();
}

int Shown() {
    return std::min(Collected(), Target());
}

void SetBar(ProgressBar_Controller& bar, float from, float to, float value) {
    // An empty or reversed range gives 0 instead of a division by zero. From 0 to 25, a value of
    // 10 fills 0.4 of the bar.
    bar.SetCurValue(to > from ? std::clamp((value - from) / (to - from), 0.f, 1.f) : 0.f);
}

void ShowRating(EventRatingUI::EventName event) {
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRateEventPopup(event);
}

void CloseRating() {
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

void Close(PlaneTweener& tweener) {
    tweener.CloseDestroy();
}

void CloseAndPlay(PlaneTweener& tweener) {
    // The play dialog waits for the close animation, and the old pop-up is destroyed before it is
    // asked for.
    tweener.Close([popup = Ref(&tweener.Owner())] {
        Destroy(popup);
        LevelSelectController::ShowPlayDialog(UnlockManager::MaxLevelUnlocked());
    });
}

void PlayChestSound() {
    if (BaseManager::HasInstance())
        BaseManager::Instance()->CreatePlayAudioObject(AudioClip::Find("liveops_chest"));
}

void OpenKeyChest() {
    const auto liveOps = LiveOpsManager::Instance();
    // The label must be chosen before the reset, because resetting a puzzle ends the event and its
    // kind could no longer be told.
    const auto label = liveOps->IsKeyRushLive() ? ReasonLabel::KeyRushReward : ReasonLabel::PuzzleQuestReward;
    liveOps->ResetKeyRush();
    // Raised after the reset, so that listeners read the new state.
    LiveOpsManager::ProgressUpdate.Raise();
    PlayChestSound();
    GiftManager::Instance()->GiveGift(GiftManager::Instance()->GetKeyRushReward(label));
}

} // namespace zorbel::LiveOpsScreens
