/*
 * Runs a one-day duel for stars or gold pins between the player and a simulated opponent. Loading
 * the map drives it: OnMapLoaded starts a duel when none is held, raises the opponent's score in a
 * live one, or notes the end. A new duel counts as live only after ShowEventInfoPopUp has
 * announced it, and an ended one is held until FinishEvent drops it and so makes room for the
 * next. Save also plans the notifications and sets the time from which RefreshPause measures an
 * absence.
 */
#include "village/duel/StarDuelController.h"

#include "foundation/Constants.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "services/notifications/LocalNotifications.h"
#include "settings/tester/TestLevels.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/buttons/MapEventButton.h"
#include "shell/map/buttons/MapEventButtonHandler.h"
#include "shell/map/popups/ItemEffectManager.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "village/duel/StarDuelProgressPopUp.h"

namespace zorbel {

COMPONENT(StarDuelController);

using namespace StarDuel;

namespace {

/// A return this soon after leaving wakes the opponent again.
constexpr double QUICK_RETURN_SECONDS = 60;
constexpr int GENERAL_REMINDER_SECONDS = 7200;

int LifetimeTotal(::zorbel::DuelType kind) {
    return kind == DuelType::GoldPin ? LevelPlayerPrefs::GetTotalFirstPins() : LevelPlayerPrefs::GetTotalStars();
}

Ref<StarDuelProgressPopUp> OpenPopUp() {
    if (!ShowAdPopup::HasInstance())
        return nullptr;
    const auto popup = PopUpAssetLoader::GetStarDuelProgressPopup();
    if (!popup)
        return nullptr;
    const auto made = Instantiate(popup, ShowAdPopup::Instance()->CatchTheThiefPopUpParent);
    QelExtensions::Reset(*made);
    made->SetActive(true);
    return made->GetComponent<StarDuelProgressPopUp>();
}

} // namespace

DateTime StarDuelController::Now() {
    return TestLevels::TestStarDuel() ? Clock::Now() : UnbiasedTime::UtcNow();
}

// Being within its time is not enough: until the start has been announced the duel takes no
// scores, and CanShowEventStartPopUp is true instead.
bool StarDuelController::IsEventLive() const {
    return starDuelData && starDuelData->IsLive(Now()) && starDuelData->IsEventStartNotified;
}

bool StarDuelController::CanShowEventStartPopUp() const {
    return starDuelData && starDuelData->IsLive(Now()) && !starDuelData->IsEventStartNotified;
}

TimeSpan StarDuelController::GetRemainingTime() const {
    return starDuelData ? starDuelData->GetRemainingTime(Now()) : TimeSpan();
}

TimeSpan StarDuelController::GeTimeSpanForEventStart() const {
    return starDuelData ? Now() - starDuelData->EventStartTime : TimeSpan();
}

void StarDuelController::AddMyStars(int level, int stars) {
    if (!IsEventLive() || starDuelData->Type != DuelType::Stars)
        return;
    starDuelData->MyStars.AddScore(std::to_string(level), stars);
    ItemEffectManager::starDuelAdded = true;
}

void StarDuelController::AddMyGoldPins(int level) {
    if (!IsEventLive() || starDuelData->Type != DuelType::GoldPin)
        return;
    starDuelData->MyStars.AddScore(std::to_string(level), 1);
}

void StarDuelController::ShowEventInfoPopUp() {
    const auto popup = OpenPopUp();
    if (!popup)
        return;
    // The duel is marked as announced only once the pop-up exists, so a failed opening leaves the
    // announcement due. The mark makes the duel live, which is why the button is refreshed after
    // it.
    popup->ShowProgressPopUp();
    if (starDuelData)
        starDuelData->IsEventStartNotified = true;
    if (MapEventButtonHandler::HasInstance() && ShowAdPopup::HasInstance() && ShowAdPopup::Instance()->starDuelBtn) {
        const Ref<SceneObject> button = ShowAdPopup::Instance()->starDuelBtn;
        if (const auto events = button->GetComponent<MapEventButton>())
            MapEventButtonHandler::Instance()->ShowBtn(events, button);
    }
}

void StarDuelController::ShowEventEndPopUp() {
    // The pop-up is asked for once: a second request waits for the next end.
    CanShowEventEndPopUp = false;
    if (const auto popup = OpenPopUp())
        popup->ShowEventEndPopUp();
}

void StarDuelController::FinishEvent() {
    starDuelData.reset();
    Prefs::SetString(PP_PLAYER_PROGRESS, "null");
    CanShowEventEndPopUp = false;
}

bool StarDuelController::CanStartNewEvent() const {
    // An ended duel still blocks a new one as long as its data is held.
    return UnlockManager::MaxLevelUnlocked() >= UnlockManager::STAR_DUEL_UNLOCK_LEVEL && !starDuelData;
}

void StarDuelController::StartNewEvent() {
    // The enum is written with its full path because the class has a member function DuelType that
    // hides the name.
    const auto last = static_cast<::zorbel::DuelType>(Prefs::GetInt(PP_LAST_EVENT, 0));
    const ::zorbel::DuelType kind = NextDuelType(last);
    Prefs::SetInt(PP_LAST_EVENT, static_cast<int>(kind));
    StartDuel(kind, NextOpponentType(lastOpponentType, playerWonLastDuel));
}

void StarDuelController::StartDuel(::zorbel::DuelType kind, StarDuel::BotType opponent) {
    const DateTime now = Now();
    StarDuelData duel;
    duel.OpponentData = StarDuel::OpponentData::Create();
    duel.Type = kind;
    duel.PlayerStarsOnEventStart = duel.PlayerStars = LifetimeTotal(kind);
    // One moment serves for all the times, so the opponent is free to score at once, and a duel
    // begun on Friday at 10:00 ends on Saturday at 10:00.
    duel.OpponentData.StarsUpdateTime = duel.OpponentInactiveTill = duel.EventStartTime = now;
    duel.EventEndTime = now.AddDays(1);
    duel.OpponentData.Type = opponent;
    starDuelData = duel;
    Save();
}

void StarDuelController::UpdateStarsOfOpponent() {
    auto& duel = *starDuelData;
    const DateTime now = Now();
    if (duel.OpponentInactiveTill > now)
        return;
    auto& opponent = duel.OpponentData;
    const int player = PlayerStars();
    // When the opponent leads, it is decided whether it sits out: at a count of 0 by
    // DuelChance(50), at a count of 1 for certain. isOpponentActiveSet holds that decision until
    // RefreshPause clears it, and a session in which the opponent does play sets the count back to
    // 0.
    if (player < opponent.TotalStars && !isOpponentActiveSet) {
        const int before = duel.SkipSessionCount++;
        if (before == 0)
            skipSession = DuelChance(50);
        else if (before == 1)
            skipSession = true;
        isOpponentActiveSet = true;
    }
    if (skipSession)
        return;
    // The gain depends on the opponent's total and session sum, so it is worked out before either
    // is raised.
    const int gain =
        StarDuelBotsData::Gain(opponent.Type, duel.Type, player, opponent.TotalStars, opponent.CurrentSessionStars);
    opponent.TotalStars += gain;
    opponent.CurrentSessionStars += gain;
    opponent.StarsUpdateTime = now;
    duel.SkipSessionCount = 0;
}

void StarDuelController::NoteTheEnd() {
    // Kept outside the duel because StartNewEvent needs the opponent and the result after
    // FinishEvent has dropped the data.
    lastOpponentType = starDuelData->OpponentData.Type;
    const int player = PlayerStars();
    // A win needs at least one point and a strict lead: 0 to 0 and 5 to 5 are not won, 3 to 2 is.
    playerWonLastDuel = player >= 1 && player > OpponentStars();
    CanShowEventEndPopUp = true;
    starDuelData->IsEventEndNotified = true;
}

void StarDuelController::OnMapLoaded() {
    // Only a duel that is no longer live and whose end is not yet noted gets past this branch; no
    // duel, a live one and a noted one are handled inside it.
    if (!starDuelData || starDuelData->IsLive(Now()) || starDuelData->IsEventEndNotified) {
        if (CanStartNewEvent())
            StartNewEvent();
        else if (IsEventLive())
            UpdateStarsOfOpponent();
        // A duel whose end was noted before a restart still owes its end pop-up.
        if (starDuelData && starDuelData->IsEventEndNotified && !starDuelData->IsLive(Now()))
            NoteTheEnd();
        return;
    }
    NoteTheEnd();
}

void StarDuelController::OnSceneLoaded(Ref<Scene> scene, LoadMode mode) {
    // Scenes added on top of the map do not count as arriving there.
    if (mode != LoadMode::Additive && scene->index == Constants::Levels::MAP)
        OnMapLoaded();
}

void StarDuelController::Init() {
    QelSingleton::Init();
    starDuelData =
        QelJsonConvert::DeserializeObscuredPrefs<std::optional<StarDuelData>>(PP_PLAYER_PROGRESS, std::nullopt);
    Scenes::loaded.AddOnce(this, &StarDuelController::OnSceneLoaded);
    // A launch during a live duel begins a new session for the opponent, with its session sum at
    // 0.
    if (IsEventLive())
        starDuelData->OpponentData.CurrentSessionStars = 0;
}

void StarDuelController::Save() {
    appCloseTime = Now();
    if (starDuelData)
        QelJsonConvert::SerializePlayerPrefs(PP_PLAYER_PROGRESS, *starDuelData);
    else if (Prefs::HasKey(PP_PLAYER_PROGRESS))
        Prefs::SetString(PP_PLAYER_PROGRESS, "null");
    ScheduleNotifications();
}

void StarDuelController::ScheduleNotifications() {
    if (!LocalNotifications::HasInstance())
        return;
    const auto notifications = LocalNotifications::Instance();
    const DateTime now = Now();
    if (IsEventLive()) {
        // With the pause set, a notice of the opponent's lead is planned for its end if the duel
        // lasts longer: at 12:00, a pause till 14:00 and an end at 18:00 give 7200 seconds.
        // Otherwise a general reminder follows in two hours, unless the duel is over by then.
        starDuelData->DeactiveOpponent(now);
        if (starDuelData->OpponentInactiveTill < starDuelData->EventEndTime)
            notifications->ScheduleStarDuelBotInLead((starDuelData->OpponentInactiveTill - now).WholeSeconds());
        else if (now.AddHours(2) < starDuelData->EventEndTime)
            notifications->ScheduleStarDuelGeneral(GENERAL_REMINDER_SECONDS);
        return;
    }
    if (UnlockManager::MaxLevelUnlocked() >= UnlockManager::STAR_DUEL_UNLOCK_LEVEL)
        notifications->ScheduleStarDuelStart((QelExtensions::NextDay(now, DayOfWeek::Friday) - now).WholeSeconds());
}

void StarDuelController::RefreshPause() {
    QelSingleton::RefreshPause();
    isOpponentActiveSet = false;
    // A return after 45 seconds ends the opponent's pause at once; after 60 or more the pause
    // stands.
    if (IsEventLive() && (Now() - appCloseTime).TotalSeconds() < QUICK_RETURN_SECONDS)
        starDuelData->OpponentInactiveTill = Now();
}

} // namespace zorbel
