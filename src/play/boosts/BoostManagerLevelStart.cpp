/*
 * Hands out the boosts that a level starts with, one after another, while the board takes no
 * touches. LevelStarted picks one of three routines, and the crown rush one ends by running the
 * ordinary one. They draw on preLevelBoosts, the list of boosts waiting to be given. The flag
 * passRewardsPending lets the timed boosts join that list once for each call of LevelStarted.
 */
#include "events/crownrush/CrownRushManager.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "play/GameplayController.h"
#include "play/boosts/BoostDialogUI.h"
#include "play/scene/GameSceneController.h"
#include "story/lantern/LanternHandler.h"
#include "story/pass/ZidivuvIrirManager.h"

#include <algorithm>

namespace zorbel {
namespace {

// How long each effect is given before the next one starts.
constexpr double ARROW_SECONDS = 2.1;
constexpr double PLUS_BALLS_SECONDS = 0.5;
constexpr double DOUBLE_KEYS_SECONDS = 1;
constexpr double SHIELD_SECONDS = 2;
constexpr double CROWN_RUSH_SECONDS = 3.5;

void AllowTouch(bool allow) {
    if (GameplayController::HasInstance())
        GameplayController::Instance()->SetIsGameTouchActive(allow);
}

// A missing controller counts as applied, so that a routine does not wait forever on a level that
// has been left. The caller has to check for the controller again afterwards.
Wait UntilApplied(BoostType boost) {
    return Until([boost] {
        return !GameplayController::HasInstance() || GameplayController::Instance()->IsPreLvlBoostApplied(boost);
    });
}

/// Activates the boost in the level and ends when its effect has been seen.
Routine Activate(BoostType boost, bool showToast) {
    BoostDialogUI::Instance()->AwardBoost(boost, showToast);
    // Arrow gets a fixed time, whereas PlusBalls, Splash and ThunderBubble wait for the controller
    // to report them applied. Other boosts add no wait, so the next one follows at once.
    if (boost == BoostType::Arrow) {
        co_await Seconds(ARROW_SECONDS);
    } else if (boost == BoostType::PlusBalls) {
        co_await UntilApplied(boost);
        co_await Seconds(PLUS_BALLS_SECONDS);
    } else if (boost == BoostType::Splash || boost == BoostType::ThunderBubble) {
        co_await UntilApplied(boost);
    }
}

} // namespace

void BoostManager::LevelStarted(float spawnDelay, bool isNormalLevel) {
    // Set before a routine starts, since SelectTimedBoosts adds nothing while this is false.
    passRewardsPending = true;
    if (!isNormalLevel)
        StartRoutine(AwardNeverlandBoosters(spawnDelay));
    else if (CrownRushManager::Instance()->IsStreakAvailable() &&
             GlobalData::Level == UnlockManager::MaxLevelUnlocked())
        StartRoutine(AwardCrownRushBoosters(spawnDelay));
    else
        StartRoutine(AwardPreLevelBoosters(spawnDelay));
}

void BoostManager::SelectTimedBoosts() {
    if (!passRewardsPending || !ZidivuvIrirManager::Instance()->IsEventLive())
        return;
    // Each pair couples the boost whose timer is read with the one that goes into the list.
    for (const auto& [timed, applied] : TIMED_BOOSTS)
        if (GetTimeRemainingForInfiniteBoost(timed) > TimeSpan::Zero())
            preLevelBoosts.push_back(applied);
    // A second run in the same level, such as RewardPreLevelPlusBalls starts, then does not add
    // the timed boosts again.
    passRewardsPending = false;
}

Routine BoostManager::AwardPreLevelBoosters(float spawnDelay) {
    if (!GameplayController::HasInstance() || !GameSceneController::HasInstance())
        co_return;
    const BoostType introduced = UnlockManager::ToUnlockBoost(GlobalData::Level, false);
    SelectTimedBoosts();
    AllowTouch(false);

    // Empties the shared list before the first wait, so a boost added meanwhile is kept for
    // another run.
    auto boosts = std::exchange(preLevelBoosts, {});
    std::ranges::sort(boosts);
    if (!boosts.empty())
        co_await Seconds(spawnDelay);
    for (const BoostType boost : boosts) {
        // The level may have been left during a wait. Without a controller there is no touch to
        // give back, so the routine can simply end.
        if (!GameplayController::HasInstance())
            co_return;
        co_await Activate(boost, boost == introduced);
    }

    AllowTouch(true);
    if (LanternHandler::HasInstance())
        LanternHandler::Instance()->ShowTutorial();
    BoostChanged.Raise();
}

Routine BoostManager::AwardNeverlandBoosters(float spawnDelay) {
    AllowTouch(false);
    if (!preLevelBoosts.empty())
        co_await Seconds(spawnDelay);
    // The other endless boosts wait for the player to press their buttons.
    for (const BoostType boost : std::vector(preLevelBoosts)) {
        // The loop runs over a copy, because a boost added during the waits below could invalidate
        // iterators into the list itself.
        if (boost != BoostType::DoubleCollectiable && boost != BoostType::Sheild)
            continue;
        BoostDialogUI::Instance()->AwardBoost(boost);
        co_await Seconds(boost == BoostType::Sheild ? SHIELD_SECONDS : DOUBLE_KEYS_SECONDS);
    }
    AllowTouch(true);
    BoostChanged.Raise();
    preLevelBoosts.clear();
}

Routine BoostManager::AwardCrownRushBoosters(float spawnDelay) {
    AllowTouch(false);
    const auto scene = GameSceneController::Instance();
    scene->ShowBottomPanel(false, true);
    scene->ShowBirdToSpawnCrownRushBoosters(CrownRushManager::Instance()->GetBoostForCurrentLevel());
    co_await Seconds(CROWN_RUSH_SECONDS);
    // This also turns touch on again once its boosts have been given.
    co_await AwardPreLevelBoosters(spawnDelay);
}

void BoostManager::RewardPreLevelPlusBalls() {
    if (IsSelected(BoostType::PlusBalls))
        return;
    preLevelBoosts.push_back(BoostType::PlusBalls);
    StartRoutine(AwardPreLevelBoosters(0));
}

void BoostManager::AwardMagicBubble() {
    AwardAndPress(BoostType::Magic);
}
void BoostManager::AwardBomb() {
    AwardAndPress(BoostType::Bomb);
}

void BoostManager::AwardAndPress(BoostType boost) {
    AddBoost(boost, 1, false, ReasonLabel::IceRush);
    BoostDialogUI::Instance()->BoostButtonPressed(boost);
}

} // namespace zorbel
