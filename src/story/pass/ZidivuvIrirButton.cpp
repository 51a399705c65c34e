/*
 * Keeps the pass's map button in step with ZidivuvIrirManager by listening to its events from
 * OnStart until OnDestroy. Each refresh reads the state from the manager again, so none of it is
 * copied here. A click is passed on to ShowAdPopup, which opens the tiers.
 */
#include "story/pass/ZidivuvIrirButton.h"

#include "foundation/ui/text/QelText.h"
#include "platform/ui/Image.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {

COMPONENT(ZidivuvIrirButton);

void ZidivuvIrirButton::OnStart() {
    MapEventButton::OnStart();
    using Manager = ZidivuvIrirManager;
    // Each handler is removed before it is added, so a repeated start leaves one subscription and
    // not two.
    Manager::OnEventStart.Remove(this, &ZidivuvIrirButton::OnEventStart);
    Manager::OnEventStart.Add(this, &ZidivuvIrirButton::OnEventStart);
    Manager::OnEventEnd.Remove(this, &ZidivuvIrirButton::OnEventEnd);
    Manager::OnEventEnd.Add(this, &ZidivuvIrirButton::OnEventEnd);
    Manager::OnRewardCollected.Remove(this, &ZidivuvIrirButton::AnimateIfRewardAvailable);
    Manager::OnRewardCollected.Add(this, &ZidivuvIrirButton::AnimateIfRewardAvailable);
    Manager::OnTierChange.Remove(this, &ZidivuvIrirButton::OnTierChanged);
    Manager::OnTierChange.Add(this, &ZidivuvIrirButton::OnTierChanged);
    // The events report changes, so the state at the start has to be pulled here.
    OnTierUpdate();
    AnimateIfRewardAvailable();
}

void ZidivuvIrirButton::OnDestroy() {
    MapEventButton::OnDestroy();
    using Manager = ZidivuvIrirManager;
    Manager::OnEventStart.Remove(this, &ZidivuvIrirButton::OnEventStart);
    Manager::OnEventEnd.Remove(this, &ZidivuvIrirButton::OnEventEnd);
    Manager::OnRewardCollected.Remove(this, &ZidivuvIrirButton::AnimateIfRewardAvailable);
    Manager::OnTierChange.Remove(this, &ZidivuvIrirButton::OnTierChanged);
}

void ZidivuvIrirButton::OnTierUpdate() {
    const auto pass = ZidivuvIrirManager::Instance();
    const int tier = pass->CurrentTier();
    tierNum->Owner().Parent()->SetActive(tier != 0);
    tierNum->Set(std::to_string(tier));
    const int target = pass->GetStarsTargetForCurrentTier();
    // 5 stars of 20 fill 0.25; without a target the filler is empty and nothing is divided by
    // zero.
    filler->fillAmount =
        target > 0 ? static_cast<float>(pass->GetStarsCollectedForCurrentTier()) / static_cast<float>(target) : 0;
}

std::optional<TimeSpan> ZidivuvIrirButton::TimeLeft() const {
    const auto pass = ZidivuvIrirManager::Instance();
    // Until StartEvent has run there is no time to show, even if the season is already live by the
    // calendar.
    if (!pass->IsEventStarted() || pass->IsEventEnded())
        return std::nullopt;
    return pass->GetTimeRemaining();
}

void ZidivuvIrirButton::AnimateIfRewardAvailable() {
    const bool waiting = ZidivuvIrirManager::Instance()->IsRewardAvailable();
    animatedIcon->SetActive(waiting);
    normalIcon->SetActive(!waiting);
}

void ZidivuvIrirButton::OnEventStart() {
    ShowInRow();
    AnimateIfRewardAvailable();
}

void ZidivuvIrirButton::OnEventEnd() {
    HideFromRow();
    AnimateIfRewardAvailable();
}

void ZidivuvIrirButton::OnClick() {
    // Comes before the base click, so an ignored tap reaches neither it nor the pop-up.
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowZidivuvIrirTierPopUp();
}

} // namespace zorbel
