#include "events/buildoclock/BuildOClockUIManager.h"

#include "events/buildoclock/BuildOClockManager.h"
#include "events/buildoclock/BuildOClockWindows.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "rewards/GiftManager.h"
#include "shell/map/popups/ShowAdPopup.h"

namespace zorbel {

COMPONENT(BuildOClockUIManager);

void BuildOClockUIManager::OnEnable() {
    QelSingletonScene::OnEnable();
    RequireTimerInPopup(true);
}

void BuildOClockUIManager::ShowBuildOClockProgress() {
    buildOClockProgressUI->Show();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRateEventPopup(EventRatingUI::EventName::BuildORama);
}

void BuildOClockUIManager::HideProgressWindow() {
    if (buildOClockProgressUI->Owner().IsActiveSelf())
        buildOClockProgressUI->tweener->CloseDisable();
    if (BuildOClockManager::Instance()->IsRewardAvailable())
        ShowBuildOClockRewards();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

void BuildOClockUIManager::ShowBuildOClockRewards() {
    rewardUI->Owner().SetActive(true);
    rewardUI->SetupUI(BuildOClockManager::Instance()->GetRewardInfo());
    rewardUI->tweener->Show();
}

void BuildOClockUIManager::GiveRewards() {
    const auto manager = BuildOClockManager::Instance();
    const auto gifts = manager->GetRewardInfo();
    // The tier is marked claimed and stored as its gifts are handed over, in the frame in which the gift path stores
    // them as pending: a game closed during their flight pays them once, and does not offer the tier again.
    manager->MarkRewardTaken();
    const Ref<BuildOClockUIManager> self = this;
    GiftManager::Instance()->GiveGifts(gifts, [self] {
        if (self && BuildOClockManager::Instance()->IsAllRewardTaken())
            self->RequireTimerInPopup(false);
    });
}

void BuildOClockUIManager::RequireTimerInPopup(bool show) {
    if (buildOClockProgressUI)
        buildOClockProgressUI->ShowTimer(show);
}

void BuildOClockUIManager::ShowIntro() {
    if (buildOClockIntroUI)
        buildOClockIntroUI->Show();
}

} // namespace zorbel
