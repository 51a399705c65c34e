/*
 * Flies the items won in a level to their places on the map, in three waves: coins, then keys and
 * the gold pin, then stars. `inFlight` counts the groups still on their way; `Fly` raises it, the
 * landing lowers it, and `FlyIn` starts the next wave at zero. What is due comes from flags and
 * counts, cleared as they are used so that a later `Play` does not repeat them. The piggy flight
 * from the village runs outside the waves.
 */
#include "shell/map/popups/ItemEffectManager.h"

#include "events/liveops/LiveOpsManager.h"
#include "foundation/QelLog.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/ui/LayoutGroup.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/popups/MapRewardController.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "village/duel/StarDuelController.h"
#include "village/tourney/NewTourneyManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(ItemEffectManager);

namespace {

bool PiggyTakesCoins() {
    const auto bank = GoldPiggyBankManager::Instance();
    return bank->IsTutorialShown() && GoldPiggyBankManager::IsUnlocked() && !bank->IsFreePiggyBank() &&
           !bank->IsPiggyBankFull();
}

// There may be no current event at all, hence the null test before its type is read.
bool KeysToFly() {
    const auto liveOps = LiveOpsManager::Instance();
    const auto* event = liveOps->GetCurrentLiveEvent();
    return event && event->Type == LiveEvent::KeyRush && liveOps->KeysCollectedInCurrentLevel > 0;
}

// The pass stops taking stars only when both end notices have been given; with just one of them it
// still does.
bool PassTakesStars() {
    const auto pass = ZidivuvIrirManager::Instance();
    const auto& progress = pass->playerProgress;
    return pass->IsEventLive() && ZidivuvIrirManager::PreviousLevelPassStarAdded &&
           !(progress.IsEventEndNotified && progress.IsEventEndNotifiedFree);
}

} // namespace

void ItemEffectManager::OnStart() {
    LevelSelectController::FinishedShowingTrophies = true;
    // These two serve as templates: `CreateRewardObject` copies them and switches the copy on, so
    // the originals stay hidden.
    piggyController->Owner().SetActive(false);
    raidController->Owner().SetActive(false);
}

void ItemEffectManager::Play(Action onComplete) {
    StartRoutine(FlyIn(std::move(onComplete)));
}

// A wave that launches nothing leaves the count at 0, so its wait ends at once. `onComplete`
// therefore runs even when there was nothing to fly.
Routine ItemEffectManager::FlyIn(Action onComplete) {
    StartWaveOne();
    co_await While([this] { return inFlight != 0; });
    StartWaveTwo();
    co_await While([this] { return inFlight != 0; });
    // Star groups may leave for up to three destinations at once; with the layout on, it would
    // line them up side by side.
    SetLayoutEnabled(false);
    StartWaveThree();
    co_await While([this] { return inFlight != 0; });
    if (onComplete)
        onComplete();
}

void ItemEffectManager::StartWaveOne() {
    if (std::exchange(showRaidCoinUIOnMapUI, false)) {
        Fly(gemCount, raidController, raidDestination);
        gemCount = 0;
    }
    // Unlike the raid flag above, this one is cleared only if the bank takes coins now; otherwise
    // it stays set for a later `Play`.
    if (showPiggyCoinOnMapUI && PiggyTakesCoins()) {
        showPiggyCoinOnMapUI = false;
        Fly(PIGGY_COINS_SHOWN, piggyController, piggyDestination);
    }
}

void ItemEffectManager::StartWaveTwo() {
    const auto liveOps = LiveOpsManager::Instance();
    if (KeysToFly())
        Fly(liveOps->KeysCollectedInCurrentLevel, keyController, keyDestination,
            [] { LiveOpsManager::ProgressUpdate.Raise(); });
    // Comes after `Fly`, which has already received the number. It also runs without a key event,
    // so leftover keys are not carried into the next one.
    liveOps->ResetKeysCollectedForCurrentLevel();
    if (std::exchange(showBuildOClockPin, false))
        Fly(1, goldPinController, buildORama);
}

void ItemEffectManager::StartWaveThree() {
    const int stars = GlobalData::PreviousLevelNewStar;
    if (PassTakesStars()) {
        ZidivuvIrirManager::PreviousLevelPassStarAdded = false;
        Fly(stars, starController, zidivuvIrirDestination);
    }
    const auto tourney = NewTourneyManager::Instance();
    if (tourney->IsEventLive() && tourney->GetIsTourneyUnlocked() && GlobalData::PreviousLevelStarPosted)
        Fly(stars, starController, tourneyDestination, [] { GlobalData::PreviousLevelStarPosted = false; });
    // The tourney's stars are still on their way, so the flag still stands for this win.
    if (StarDuelController::Instance()->IsEventLive() && starDuelAdded && GlobalData::PreviousLevelStarPosted) {
        starDuelAdded = false;
        Fly(stars, starController, starDuelDestination);
    }
}

void ItemEffectManager::Fly(int count, Ref<MapRewardController> group, Ref<SceneObject> destination, Action landed) {
    // A group with nothing to fly never lands, and the wave would wait for it for ever.
    if (count <= 0) {
        if (landed)
            landed();
        return;
    }
    // Raised before the group exists, so the count stays balanced however early the landing is
    // reported.
    ++inFlight;
    CreateRewardObject(count, group, destination, [this, landed = std::move(landed)] {
        // Lowered before `landed` runs, so the callback already sees this group as arrived.
        --inFlight;
        if (landed)
            landed();
    });
}

Ref<MapRewardController> ItemEffectManager::CreateRewardObject(int count, Ref<MapRewardController> group,
                                                               Ref<SceneObject> destination, Action oncomplete) {
    const auto copy = Instantiate(group, parent);
    copy->Owner().SetActive(true);
    // `MAX_ITEMS` limits only the pictures: with a limit of 10, a count of 25 would show 10. The
    // caller's callback runs before the copy is destroyed.
    copy->Show(
        std::min(count, MAX_ITEMS),
        [copy, oncomplete = std::move(oncomplete)] {
            if (oncomplete)
                oncomplete();
            Destroy(copy->Owner());
            QelLog::Info("Destroy");
        },
        destination);
    return copy;
}

// Does not touch `inFlight`, so a running `Play` never waits for this flight. The piggy is shown
// first because it is the destination, and closes once the coins have landed.
void ItemEffectManager::ShowPiggyCollectionEffectFromRaid(int count, Vec3 initialPos, Action oncomplete) {
    TogglePiggyUI(true);
    SetLayoutEnabled(false);
    const auto flight =
        CreateRewardObject(count, piggyController, raidPiggyUI->Owner(), [this, oncomplete = std::move(oncomplete)] {
            TogglePiggyUI(false);
            if (oncomplete)
                oncomplete();
        });
    // The copy starts under `parent`, so it is moved to the given place afterwards; the layout was
    // switched off above so that it does not pull the copy back into its row.
    flight->Owner().SetPosition(initialPos);
}

void ItemEffectManager::TogglePiggyUI(bool on) {
    if (on) {
        raidPiggyUI->Owner().SetActive(true);
        raidPiggyUI->Show();
    } else {
        // The object is switched off only when the closing has finished; doing it at once would
        // cut the animation short.
        raidPiggyUI->Close([ui = raidPiggyUI] { ui->Owner().SetActive(false); });
    }
}

// The layout is optional: a parent without one is left as it is.
void ItemEffectManager::SetLayoutEnabled(bool enabled) {
    if (const auto layout = parent->GetComponent<HorizontalLayout>())
        layout->SetEnabled(enabled);
}

} // namespace zorbel
