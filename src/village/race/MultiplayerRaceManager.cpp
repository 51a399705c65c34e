/*
 * Keeps at most one race, in localData, from its draw to its end. CheckForNewRace draws it, and it
 * waits there until SetBoolForNewRacePopUp marks its pop-up as shown and so lets it run. While it
 * runs, OnLevelWon writes the player's moments, and map loads and RefreshPause move the rivals on
 * by the clock. An ended race stays in localData for its end pop-up until FinishRace counts and
 * drops it. Save stores the race and plans its reminder anew.
 */
#include "village/race/MultiplayerRaceManager.h"

#include "foundation/Constants.h"
#include "foundation/QelSetting.h"
#include "foundation/device/QelIdentifiers.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "services/notifications/LocalNotifications.h"
#include "settings/tester/QelTesterTool.h"
#include "shell/map/LevelSelectController.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "village/race/MR_MapIconCanvas.h"

#include <algorithm>

namespace zorbel {

COMPONENT(MultiplayerRaceManager);

using namespace MultiplayerRace;

namespace {

constexpr int NOTIFY_DELAY = 1800;

int HighestLevel() {
    return UnlockManager::MaxLevelUnlocked();
}

} // namespace

DateTime MultiplayerRaceManager::Now() const {
    if (QelTesterTool::HasInstance() && QelTesterTool::Instance()->IsDebugOnForTester())
        return Clock::Now();
    return UnbiasedTime::UtcNow();
}

int MultiplayerRaceManager::RewardForPlace(int place) {
    switch (place) {
    case 1: return 50;
    case 2: return 30;
    case 3: return 10;
    default: return 0;
    }
}

// Makes a race only while the highest level is 20·n + 1: 41 % 20 is 1 and passes, 42 % 20 is 2 and
// does not. A player who leaves level 41 without a race gets none from here before level 61.
void MultiplayerRaceManager::CheckForNewRace() {
    if (!QelFireConfig::ENABLE_MULTIPLAYER_RACE())
        return;
    // The race's start is taken from UnbiasedTime, so none is drawn before that clock is ready.
    if (!ItemManager::HasInstance() || !ItemManager::Instance()->IsUnbiasedTimeReady())
        return;
    if (!UnlockManager::IsRaceUnlocked() || HighestLevel() % 20 != 1)
        return;
    // A race whose pop-up was shown is kept, even when it has ended, until OnRaceEnd drops it. One
    // still waiting for its pop-up is replaced by a fresh draw on each call.
    if (localData && localData->NewRacePopUpShown)
        return;
    StartNewRace();
}

void MultiplayerRaceManager::StartNewRace() {
    localData = MultiplayerRaceData();
    endPopUpTaken = false;
    localData->StartNewRace(HighestLevel(), Clock::Now().ToLocalTime(), UnbiasedTime::UtcNow(), IsRaceForBeginners());
}

bool MultiplayerRaceManager::IsNewRacePopUpPending() const {
    return localData && HighestLevel() >= localData->RaceStartLevel && !localData->NewRacePopUpShown;
}

bool MultiplayerRaceManager::IsRaceEnded() const {
    return localData && localData->HasPlayersFinishedRace(HighestLevel(), Now());
}

// False both before the begin pop-up and after the end, though localData holds a race in both
// cases. Level wins, map loads and reminders test this through IsRunning, so they leave a waiting
// or ended race alone.
bool MultiplayerRaceManager::IsRaceStarted() const {
    return localData && localData->NewRacePopUpShown && !IsRaceEnded();
}

bool MultiplayerRaceManager::IsRunning() const {
    return IsRaceStarted();
}

bool MultiplayerRaceManager::IsRaceFinishedByOtherPlayers() const {
    return localData && localData->RivalsOnEndLevel() == 3;
}

void MultiplayerRaceManager::SetBoolForNewRacePopUp() {
    if (!localData)
        return;
    localData->NewRacePopUpShown = true;
    // Stored as it starts: a game closed before the next save would otherwise draw other rivals than those the begin
    // pop-up promised.
    QelJsonConvert::SerializePlayerPrefs(PP_LOCAL_DATA, localData);
    OnRaceStart.Raise();
}

void MultiplayerRaceManager::OnLevelWon() {
    if (!IsRunning())
        return;
    // The slot of the level after the highest one. In a race from level 21, a win at highest level
    // 21 writes slot 1 and one at 39 writes slot 19, the last; at 40 the index is 20 and nothing
    // is written. Slot 0 stands for the start level itself.
    const int index = HighestLevel() + 1 - localData->RaceStartLevel;
    if (index < 0 || index >= MultiplayerRaceConstants::RaceLevels)
        return;
    localData->MyLevelFinishTimeline[index] =
        static_cast<float>((UnbiasedTime::UtcNow() - localData->RaceActualStartTime).TotalSeconds());
    // Stored with the win, so that a game closed before the map neither loses the moment nor moves the player up.
    QelJsonConvert::SerializePlayerPrefs(PP_LOCAL_DATA, localData);
}

void MultiplayerRaceManager::OnRaceEnd() {
    localData.reset();
    endPopUpTaken = false;
    OnRaceDataRefresh.Raise();
}

// Read the standings and the player's place before this call: afterwards GetLeaderboard is empty
// and GetMyPositionInRace gives 5, which pays 0. Save comes last so that it stores the empty race,
// and its ScheduleNotification then cancels the reminder without planning another.
void MultiplayerRaceManager::FinishRace() {
    if (!localData)
        return;
    OnRaceComplete();
    OnRaceEnd();
    Save();
}

bool MultiplayerRaceManager::TakeEndPopUp() {
    if (!IsRaceEnded() || endPopUpTaken)
        return false;
    // Kept in memory only, so an ended race that was not finished before the game closed can open
    // its pop-up again after the next start.
    endPopUpTaken = true;
    return true;
}

void MultiplayerRaceManager::OnRaceComplete() {
    // IsRaceForBeginners reads this count: races drawn at 0, 1 or 2 completed ones are beginner
    // races.
    ++totalRaces;
    Prefs::SetInt(PP_TOTAL_RACES, totalRaces);
}

std::vector<BasePlayer> MultiplayerRaceManager::GetLeaderboard() {
    if (!localData)
        return {};
    // The player is not stored with the race; this entry is built anew on each call from the
    // settings, the pass and the highest level.
    BasePlayer me;
    if (QelSetting::HasInstance()) {
        auto& settings = QelSetting::Instance()->userSetting;
        const bool animated =
            ZidivuvIrirManager::HasInstance() && ZidivuvIrirManager::Instance()->IsAnimatedCharacterAvailbl();
        me.avtaarId = animated ? settings.AnimatedAvtaarId : settings.AvtaarId;
        me.playerName = settings.GetAvtaarName();
    }
    me.isPassPurchased = ZidivuvIrirManager::HasInstance() && ZidivuvIrirManager::Instance()->IsPassPurchased();
    me.currentLevel = HighestLevel();
    me.playerType = PlayerType::Myself;
    me.Country = "Country";
    if (QelIdentifiers::HasInstance() && QelIdentifiers::Instance()->UserLocale)
        me.Country = QelIdentifiers::Instance()->UserLocale->CountryCode;
    return localData->GetLeaderboard(me);
}

int MultiplayerRaceManager::GetMyPositionInRace() {
    const auto standings = GetLeaderboard();
    // The Myself type marks the player's entry, so names or avatars shared with a rival do not
    // matter.
    const auto mine = std::ranges::find(standings, PlayerType::Myself, &BasePlayer::playerType);
    if (mine == standings.end())
        return TotalPlayers;
    return 1 + static_cast<int>(mine - standings.begin());
}

std::vector<BasePlayer> MultiplayerRaceManager::GetBotPlayers() const {
    return localData ? localData->Bots : std::vector<BasePlayer>{};
}

void MultiplayerRaceManager::MarkRivalsShown() {
    if (localData)
        for (auto& bot : localData->Bots)
            bot.lastLevel = bot.currentLevel;
}

void MultiplayerRaceManager::ShowRivalsOnMap() {
    if (LevelSelectController::HasInstance())
        if (Ref<MR_MapIconCanvas> canvas = LevelSelectController::Instance()->raceMapIconCanvas)
            canvas->ShowFriendsIcon();
}

void MultiplayerRaceManager::OnMapLoaded() {
    if (!IsRunning())
        return;
    // The rivals must move first: both the map icons and the check for a lost race read the levels
    // set here.
    localData->UpdateLevel(UnbiasedTime::UtcNow());
    ShowRivalsOnMap();
    // Stamped only while still unset, so later map loads keep the first moment.
    if (IsRaceFinishedByOtherPlayers() && localData->RaceLostTime == DateTime::MinValue())
        localData->RaceLostTime = Now();
    // The race's button and the marker's badge were made with the scene, before the rivals moved on.
    OnRaceDataRefresh.Raise();
}

void MultiplayerRaceManager::OnSceneLoaded(Ref<Scene> scene, LoadMode mode) {
    if (mode != LoadMode::Additive && scene->index == Constants::Levels::MAP)
        OnMapLoaded();
}

// Brings the rivals up to date when the player is already on the map. Unlike OnMapLoaded, it
// leaves the lost stamp alone.
void MultiplayerRaceManager::RefreshPause() {
    QelSingleton::RefreshPause();
    if (!Constants::Levels::IsMap() || !IsRunning())
        return;
    localData->UpdateLevel(UnbiasedTime::UtcNow());
    ShowRivalsOnMap();
    OnRaceDataRefresh.Raise();
}

void MultiplayerRaceManager::CancelNotifications() {
    if (raceNotifyId != -1 && LocalNotifications::HasInstance())
        LocalNotifications::Instance()->CancelLocalNotification(raceNotifyId);
}

void MultiplayerRaceManager::ScheduleNotification() {
    CancelNotifications();
    if (!IsRunning() || !LocalNotifications::HasInstance())
        return;
    // Levels still to go choose the reminder. With an end level of 40, highest level 24 leaves 16
    // and gets the start reminder, 25 leaves 15 and gets the halfway one, and 36 leaves 4 and gets
    // none.
    const int gap = localData->RaceEndLevel - HighestLevel();
    if (gap < 5)
        return;
    const auto notifications = LocalNotifications::Instance();
    raceNotifyId =
        gap >= 16 ? notifications->ScheduleRaceStart(NOTIFY_DELAY) : notifications->ScheduleRaceHalfWay(NOTIFY_DELAY);
    // Stored so that the next start of the game can still cancel this reminder.
    Prefs::SetInt(PP_RACE_NOTIFY_ID, raceNotifyId);
}

void MultiplayerRaceManager::Init() {
    QelSingleton::Init();
    localData = QelJsonConvert::DeserializePlayerPrefs<std::optional<MultiplayerRaceData>>(PP_LOCAL_DATA, std::nullopt);
    // A race the player went past is dropped only when it never ran; a running one stays, ended, so that its end
    // pop-up still pays from the standings.
    if (localData && localData->RaceEndLevel < HighestLevel() && !localData->NewRacePopUpShown)
        localData.reset();
    totalRaces = Prefs::GetInt(PP_TOTAL_RACES, 0);
    raceNotifyId = Prefs::GetInt(PP_RACE_NOTIFY_ID, -1);
    Scenes::loaded.AddOnce(this, &MultiplayerRaceManager::OnSceneLoaded);
    // Must follow the read of raceNotifyId above: with the default of -1 there would be nothing to
    // cancel.
    CancelNotifications();
}

void MultiplayerRaceManager::Save() {
    QelSingleton::Save();
    QelJsonConvert::SerializePlayerPrefs(PP_LOCAL_DATA, localData);
    // Planned on every save, so that the reminder fits the levels left at that moment.
    ScheduleNotification();
}

} // namespace zorbel
