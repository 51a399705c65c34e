/*
 * Places the rivals' icons on the levels where they were last shown, hops them to their current
 * levels, and then tidies those that share a button. ShowFriendsIcon starts the placing; once the
 * end level's button is there, its callback sets the flag and starts the hops. racePlayers and
 * rivalIcons run in parallel, so index i means the same rival in both. The overlay is a separate
 * path: it locks the map, marks the racers' buttons and scrolls, and ResetMapIcons undoes the lock
 * and the marks.
 */
#include "village/race/MR_MapIconCanvas.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/progress/UnlockManager.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"
#include "village/race/MR_MapIcon.h"
#include "village/race/MultiplayerRaceManager.h"
#include "village/race/RaceMapRules.h"

#include <algorithm>

namespace zorbel {

COMPONENT(MR_MapIconCanvas);

using namespace MultiplayerRace;

namespace {

Ref<MultiplayerRaceManager> Race() {
    return MultiplayerRaceManager::Instance();
}

Ref<SelectLevel> LevelButton(int level) {
    return LevelSelectController::Instance()->worldManager->GetLevelButton(level);
}

// A lastLevel of 0 means that no shown level is recorded, so the icon starts on the current level
// and has nothing to hop.
int ShownLevel(const BasePlayer& racer) {
    return racer.lastLevel != 0 ? racer.lastLevel : racer.currentLevel;
}

} // namespace

void MR_MapIconCanvas::OnCreate() {
    QelSingletonScene::OnCreate();
    // Removing before adding keeps a single subscription, even if this runs more than once for the
    // same object.
    MultiplayerRaceManager::OnRaceStart.Remove(this, &MR_MapIconCanvas::ShowFriendsIcon);
    MultiplayerRaceManager::OnRaceStart.Add(this, &MR_MapIconCanvas::ShowFriendsIcon);
    HideAll();
}

void MR_MapIconCanvas::OnDestroy() {
    MultiplayerRaceManager::OnRaceStart.Remove(this, &MR_MapIconCanvas::ShowFriendsIcon);
    QelSingletonScene::OnDestroy();
}

void MR_MapIconCanvas::HideAll() {
    for (const auto& icon : rivalIcons)
        icon->Owner().SetActive(false);
    raceEndFlag->SetActive(false);
}

// Acts once for each map, with a running race: the map asks before the begin pop-up has started a new race, and the
// race's start asks again.
void MR_MapIconCanvas::ShowFriendsIcon() {
    if (isInitialized)
        return;
    if (!Race()->IsRaceStarted()) {
        HideAll();
        return;
    }
    // Set before the routine starts, because the routine can wait many frames for buttons. A
    // second call in that time would otherwise place the rivals twice and append them to
    // racePlayers again.
    isInitialized = true;
    raceEndFlag->SetActive(true);
    StartRoutine(UpdatePlayerIcon());
}

Routine MR_MapIconCanvas::UpdatePlayerIcon() {
    // The routine holds its own copy of the standings, so the references into it stay valid across
    // the waits below.
    const auto standings = Race()->GetLeaderboard();
    std::size_t next = 0;
    for (std::size_t i = 0; i < standings.size() && next < rivalIcons.size(); ++i) {
        const auto& racer = standings[i];
        // The player has no rival icon but still takes a place. With the player second, the icons
        // 0, 1, 2 and 3 get the places 1, 3, 4 and 5: next counts icons, while i counts places.
        if (racer.playerType == PlayerType::Myself)
            continue;
        Ref<SelectLevel> button = LevelButton(ShownLevel(racer));
        // The button may not be loaded yet, so it is asked for again each frame. The rivals after
        // this one wait as well, which keeps the icons in the order of the standings.
        while (!button) {
            co_await EndOfFrame();
            button = LevelButton(ShownLevel(racer));
        }
        const auto& icon = rivalIcons[next++];
        icon->Owner().SetActive(true);
        icon->Owner().SetPosition(button->Owner().Position());
        icon->SetFrame(racer.avtaarId, static_cast<int>(i) + 1);
        racePlayers.push_back(racer);
    }
    LevelSelectController::Instance()->worldManager->GetLevelAsync(
        Race()->GetRaceEndLevel(), [self = Ref<MR_MapIconCanvas>(this)](Ref<SelectLevel> button) {
            // The button can arrive after this layer is gone, so the reference is tested before it
            // is used.
            if (!self)
                return;
            self->raceEndFlag->SetPosition(button->Owner().Position());
            self->StartLevelChangeAnimation();
        });
}

void MR_MapIconCanvas::StartLevelChangeAnimation() {
    // Hops are held back while the map still has the player's own marker to move, without a
    // running race, and during an earlier run. A refused call is not remembered: someone has to
    // call again.
    if (LevelSelectController::NeedUpdateMoveSquirrelIcon || !Race()->IsRaceStarted() || moving)
        return;
    StartRoutine(MoveRaceRivalsToDestination());
}

Routine MR_MapIconCanvas::MoveRaceRivalsToDestination() {
    moving = true;
    for (std::size_t i = 0; i < racePlayers.size() && i < rivalIcons.size(); ++i) {
        auto& racer = racePlayers[i];
        if (racer.lastLevel == 0)
            racer.lastLevel = racer.currentLevel;
        // Rivals that have not moved cost no wait, so only those with a hop are spaced out.
        if (racer.lastLevel != racer.currentLevel) {
            rivalIcons[i]->JumpIconToTarget(racer.lastLevel, racer.currentLevel);
            co_await Seconds(NEXT_RIVAL_SECONDS);
        }
        // With both levels equal, a later run finds nothing to hop for this rival.
        racer.lastLevel = racer.currentLevel;
    }
    // Stored with the race, so that the next visit starts the icons where these hops leave them.
    Race()->MarkRivalsShown();
    CleanUpPlayerIcons();
    moving = false;
}

void MR_MapIconCanvas::CleanUpPlayerIcons() {
    // Built in the order of racePlayers, so that the icon numbers in the answer can index
    // rivalIcons directly.
    std::vector<int> levels;
    for (const auto& racer : racePlayers)
        levels.push_back(racer.currentLevel);
    const auto tidying = RaceMapRules::TidyRivals(levels, UnlockManager::MaxLevelUnlocked());
    // The shift grows with this object's world scale: at a scale of 0.5 it is 0.15.
    const float shift = SHIFT_RIGHT * Owner().WorldScale().x;
    for (const auto& placement : tidying.placements) {
        const auto button = LevelButton(placement.level);
        // An icon whose button is not loaded stays where it is. The index test covers a scene with
        // fewer icons than the tidying expects.
        if (!button || placement.icon >= static_cast<int>(rivalIcons.size()))
            continue;
        const Vec3 at = button->Owner().Position() + Vec3(placement.shifted ? shift : 0, 0, 0);
        ShowRivalOnMap(rivalIcons[static_cast<std::size_t>(placement.icon)], at, placement.behind);
    }
    for (const auto& counter : tidying.counters)
        if (counter.icon < static_cast<int>(rivalIcons.size()))
            rivalIcons[static_cast<std::size_t>(counter.icon)]->UpdateCounter(counter.count);
}

void MR_MapIconCanvas::ShowRivalOnMap(const Ref<MR_MapIcon>& icon, Vec3 position, bool behind) {
    icon->Owner().SetActive(true);
    icon->Owner().SetPosition(position);
    if (behind)
        icon->MoveIconBehindLvlBtn();
    else
        icon->MoveIconOnTopOfLvlBtn();
}

// The player's level goes in first, so the list is never empty. ShowBlackOverlay relies on this
// when it takes the smallest element.
std::vector<int> MR_MapIconCanvas::RacerLevels() const {
    std::vector<int> levels{UnlockManager::MaxLevelUnlocked()};
    for (const auto& racer : racePlayers)
        levels.push_back(racer.currentLevel);
    return levels;
}

void MR_MapIconCanvas::OnFlagClick() {
    ShowBlackOverlay();
}

// Refused while the map scrolls by itself: that scroll would refuse the overlay's own, which closes it.
void MR_MapIconCanvas::ShowBlackOverlay() {
    const auto map = LevelSelectController::Instance();
    if (map->IsAutoScrolling())
        return;
    const auto popups = ShowAdPopup::HasInstance() ? ShowAdPopup::Instance() : Ref<ShowAdPopup>();
    if (popups && popups->raceBlackOverlay) {
        popups->raceBlackOverlay->Owner().SetActive(true);
        popups->raceBlackOverlay->Show();
    }
    // Touch stays off until ResetMapIcons, which the end of the scroll leads to.
    map->DisableMapTouch(true);
    const auto levels = RacerLevels();
    for (const int level : levels)
        if (const auto button = LevelButton(level)) {
            button->SetInteractable(false);
            button->MapName->Owner().SetActive(true);
        }
    // The scroll covers the stretch from the lowest racer to the end: with racers on 42, 43 and 45
    // and the end on 45, it starts at 42 and spans 3 levels.
    const int target = *std::ranges::min_element(levels);
    map->MoveCameraToRaceRivals(target, Race()->GetRaceEndLevel() - target, [self = Ref<MR_MapIconCanvas>(this)] {
        // Looked up again rather than captured, since the pop-ups may have changed or gone while
        // the map scrolled.
        const auto popups = ShowAdPopup::HasInstance() ? ShowAdPopup::Instance() : Ref<ShowAdPopup>();
        // With an overlay, the buttons are restored when its closing reports back; without one
        // there is nothing to wait for, so they are restored at once.
        if (popups && popups->raceBlackOverlay)
            popups->raceBlackOverlay->Close([self] {
                if (self)
                    self->ResetMapIcons();
            });
        else if (self)
            self->ResetMapIcons();
        if (popups)
            popups->ShowRaceLeaderboard();
    });
}

void MR_MapIconCanvas::ResetMapIcons() {
    LevelSelectController::Instance()->DisableMapTouch(false);
    for (const int level : RacerLevels())
        if (const auto button = LevelButton(level)) {
            // Each button works out its state afresh instead of getting a saved one back, so a
            // locked level does not become tappable here.
            button->SetInteractable(button->IsUnlocked());
            button->MapName->Owner().SetActive(button->CanShowLevelNum());
        }
}

} // namespace zorbel
