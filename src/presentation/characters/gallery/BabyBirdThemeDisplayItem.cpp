/*
 * Shows a bird in the gallery according to whether it is unlocked, and keeps it moving with random
 * states. Each `PlayRandomAnim` schedules the next one, until `OnDisable` cancels the pending
 * call.
 */
#include "presentation/characters/gallery/BabyBirdThemeDisplayItem.h"

#include "gamedata/config/AppConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

#include <array>
#include <string>

namespace zorbel {

COMPONENT(BabyBirdThemeDisplayItem);

namespace {

const std::array<std::string, 4> DISPLAY_STATES{"Idle", "Happy", "Sad", "Fly_Down"};

RandomGenerator& Decoration() {
    return Random::Stream("decoration");
}

} // namespace

void BabyBirdThemeDisplayItem::OnEnable() {
    const bool locked = !UnlockManager::IsUnlocked(me);
    // Deactivating cancels the schedule, and the rest of the activation still runs.
    if (!AppConfig::TEST && unlockedOnly && locked)
        Owner().SetActive(false);
    // Follows the lock alone, so the test setting, which keeps locked birds on display, does not
    // hide this object.
    if (lockOnlyObj)
        lockOnlyObj->SetActive(locked);
    if (playDisplayAnim)
        PlayRandomAnim();
}

void BabyBirdThemeDisplayItem::OnDisable() {
    Tween::Cancel(nextAnim);
    nextAnim.reset();
}

void BabyBirdThemeDisplayItem::PlayRandomAnim() {
    if (const auto animator = GetComponentInChildren<Animator>(Search::All)) {
        // The upper bound is exclusive for integers: four states give picks from 0 to 3.
        const auto pick = Decoration().Range(0, static_cast<int>(DISPLAY_STATES.size()));
        animator->Play(DISPLAY_STATES[pick]);
    }
    // This method can also be called from outside. Dropping the pending call keeps a single chain
    // running.
    Tween::Cancel(nextAnim);
    const float wait = Decoration().Range(MIN_ANIM_GAP, MAX_ANIM_GAP);
    nextAnim = Tween::Delay(this, wait, [this] { PlayRandomAnim(); }).Id();
}

} // namespace zorbel
