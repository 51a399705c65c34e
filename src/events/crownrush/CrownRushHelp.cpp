/*
 * Turns a crown number into an animator trigger and fires it from the callback handed to the
 * tweener. Both Show methods meet in Open, and both ways out meet in Shut, which destroys the
 * owner in the close callback. The streak flags are read from CrownRushManager inside Open's
 * callback, so they must still stand when it runs: cleared earlier, a lost streak would play a
 * tier trigger instead.
 */
#include "events/crownrush/CrownRushHelp.h"

#include "events/EventRatingUI.h"
#include "events/crownrush/CrownRushManager.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/MapSoundController.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/popups/ShowAdPopup.h"

#include <algorithm>

namespace zorbel {

COMPONENT(CrownRushHelp);

namespace {

constexpr float TIER_UP_SOUND_AFTER = 0.6f;

} // namespace

// A reset outranks the tier: with oldStreak 3 the result is "From3To0" whatever the tier, and an
// old streak other than 2 or 3 gives "From1To0".
std::string CrownRushHelp::TierUpTrigger(int tier, bool reset, int oldStreak) {
    if (reset)
        return oldStreak == 2 ? "From2To0" : oldStreak == 3 ? "From3To0" : "From1To0";
    if (tier < 0)
        return {};
    // The cap makes tier 5 and tier 2 both give "Tier2", the last of the crowns counted from 0.
    return "Tier" + std::to_string(std::min(tier, 2));
}

std::string CrownRushHelp::DefaultTrigger(int tier) {
    if (tier < 0)
        return {};
    return "Default" + std::to_string(std::min(tier, 2));
}

void CrownRushHelp::ShowTierUpAnimation(int tier) {
    Open(true, tier);
}

void CrownRushHelp::ShowDefaultAnimation(int tier) {
    Open(false, tier);
}

void CrownRushHelp::Open(bool fromSequence, int tier) {
    continueBtn->SetActive(fromSequence);
    closeBtn->SetActive(!fromSequence);
    const Ref<CrownRushHelp> self = this;
    tweener->Show([self, fromSequence, tier] {
        if (!self)
            return;
        const auto crownRush = CrownRushManager::Instance();
        const std::string trigger = fromSequence
                                        ? TierUpTrigger(tier, crownRush->IsStreakReset, crownRush->OldCrownRushStreak)
                                        : DefaultTrigger(tier);
        if (!trigger.empty())
            self->animator->SetTrigger(trigger);
        // A lost streak and a negative tier stay silent.
        if (fromSequence && !crownRush->IsStreakReset && tier >= 0)
            Tween::Delay(self, TIER_UP_SOUND_AFTER, [] {
                if (MapSoundController::HasInstance())
                    MapSoundController::Instance()->PlayTierUpSfx();
            });
    });
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRateEventPopup(EventRatingUI::EventName::CrownRush);
}

void CrownRushHelp::OpenPlayPopUp() {
    CrownRushManager::Instance()->SetIntroShown(true);
    Shut(true);
}

void CrownRushHelp::Close() {
    Shut(false);
}

void CrownRushHelp::Shut(bool toLevel) {
    // A second tap stops here, so the owner is destroyed once and the play dialog opens once. The
    // flag is not lowered again, so one instance closes once.
    if (std::exchange(closing, true))
        return;
    tweener->Close([self = Ref<CrownRushHelp>(this), toLevel] {
        if (!self)
            return;
        Destroy(&self->Owner());
        if (toLevel)
            LevelSelectController::ShowPlayDialog(UnlockManager::MaxLevelUnlocked());
    });
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

} // namespace zorbel
