/*
 * Runs the thief's chase: its stored record, his figure on the map, the reward and the
 * notifications. Init loads the record and may start a chase, and so may a visit to the map.
 * SetStateOfThief then derives thiefState from the record, and CanShowAnyPopUp plays what that
 * state asks for. The jump leads to Idle; from there a chase is Caught when the highest unlocked
 * level is the target, or RunAway when time ends first. Steps that a restart must not repeat store
 * EventData at once.
 */
#include "events/thief/CatchTheThiefController.h"

#include "events/TimedRun.h"
#include "events/schedule/EventScheduler.h"
#include "events/thief/CatchTheMinionPopupUI.h"
#include "events/thief/MinionAnimation.h"
#include "foundation/Constants.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/MapSoundController.h"
#include "rewards/GiftManager.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "services/notifications/LocalNotifications.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/achievements/QelMapAchievementManager.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/scroll/TouchScroller.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "village/race/MR_MapIconCanvas.h"

#include <algorithm>
#include <vector>

namespace zorbel {

COMPONENT(CatchTheThiefController);

namespace {

using State = CatchTheThiefController::ThiefState;

/// The first chase is this long, give or take, and each later one a little shorter than the last caught one.
constexpr int FIRST_CHASE = 9;
// Added when there is no record: from FIRST_CHASE that makes 10, 11, 12 or 14 levels.
constexpr int LONGER_BY[] = {1, 2, 3, 5};
constexpr int SHORTER_BY[] = {1, 2, 4};
/// No chase leads this far up the map.
constexpr int LAST_TARGET = 49'940;
/// The jump starts at most this far below the target.
constexpr int LONGEST_JUMP = 50;
/// After a catch, the next chase may start from this many levels on.
constexpr int NEXT_START_GAP[] = {3, 4, 5, 6, 7};
/// The thief shows on his level this long after the map appears.
constexpr float IDLE_THIEF_DELAY = 1;
// In seconds: the first is a delay counted from the moment of booking, the second a lead counted
// back from the chase's end.
constexpr int HALF_WAY_NOTICE_SECONDS = 1800, REMINDER_BEFORE_END_SECONDS = 3600;

DateTime Now() {
    return UnbiasedTime::UtcNow();
}

// A bought pass counts only while its own event is live.
bool IsPassBought() {
    const auto pass = ZidivuvIrirManager::Instance();
    return pass->IsEventLive() && pass->IsPassPurchased();
}

// None while there is no map controller, so callers test it before use.
Ref<LevelSelectController> Map() {
    return LevelSelectController::HasInstance() ? LevelSelectController::Instance() : nullptr;
}

void ShowPlayerMarker(bool show) {
    if (const auto map = Map(); map && map->squirrelIcon)
        map->squirrelIcon->SetActive(show);
}

void ShowMapPanel() {
    if (MapUI::HasInstance())
        MapUI::Instance()->ShowPanel(MapUI::Screen::MAP);
}

// Takes the sound as a member function, so that the test for a controller stands in one place.
// Without one the call is silent.
void PlaySound(void (MapSoundController::*play)() const) {
    if (MapSoundController::HasInstance())
        (MapSoundController::Instance().Get()->*play)();
}

} // namespace

// EndTime is worked out from StartTime, so StartTime must be declared before it in the class:
// members are initialised in the order of declaration.
CatchTheThiefEventModel::CatchTheThiefEventModel(int durationMinutes, int startingLevel, int targetLevel)
    : StartTime(Now()), EndTime(StartTime.AddMinutes(durationMinutes)), StartingLevel(startingLevel),
      TargetLevel(targetLevel) {}

bool CatchTheThiefEventModel::IsLive() const {
    return TimedRun::IsLive(StartTime, EndTime);
}

// Moves the end to now and keeps the record, whose flags and levels are still read afterwards.
void CatchTheThiefEventModel::FinishEvent() {
    EndTime = Now();
}

TimeSpan CatchTheThiefEventModel::TotalTimePassed() const {
    return Now() - StartTime;
}

// The middle is rounded down and must be passed, not just reached: from 100 to 111 it is 105, so
// 106 is the first highest level that counts.
bool CatchTheThiefEventModel::IsHalfEventFinish() const {
    return (StartingLevel + TargetLevel) / 2 < UnlockManager::MaxLevelUnlocked();
}

// Goes below zero after the end, and is not clamped, because the pop-up closes on a negative time.
// No record gives the smallest TimeSpan, which reads as run out as well.
TimeSpan CatchTheThiefController::GetRemainingTime() const {
    return EventData ? EventData->EndTime - Now() : TimeSpan(std::numeric_limits<std::int64_t>::min());
}

int CatchTheThiefController::GetTotalLevelsCompleted() const {
    return EventData ? UnlockManager::MaxLevelUnlocked() - EventData->StartingLevel : 0;
}

void CatchTheThiefController::Init() {
    QelSingletonUpdater::Init();
    EventData = QelJsonConvert::DeserializePlayerPrefs<std::optional<CatchTheThiefEventModel>>(PP_DATA_KEY);
    // An id of -1 means that nothing is booked, and CancelNotifications skips it.
    notificationId = Prefs::GetInt(PP_NOTIFICATION_ID_KEY, -1);
    halfEventFinishNotifyId = Prefs::GetInt(PP_HALF_EVENT_FINISH_NOTIFICATION_ID_KEY, -1);
    // Must follow the loading of the record: StartEvent refuses while that record is live, and an
    // older one makes the next chase shorter.
    StartEvent();
    Scenes::loaded.AddOnce(this, &CatchTheThiefController::OnSceneLoaded);
    // Removing before adding keeps one listener even if Init runs again; two would lengthen a
    // chase twice for one purchase.
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &CatchTheThiefController::OnPassPurchased);
    ZidivuvIrirManager::OnPassPurchased.Add(this, &CatchTheThiefController::OnPassPurchased);
    // Uses the ids read above, so it drops what an earlier session booked. Save books them anew.
    CancelNotifications();
}

// Books the notifications as well. The other places in this class that serialise the record
// directly leave the notifications as they are.
void CatchTheThiefController::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_DATA_KEY, EventData);
    ScheduleNotification();
}

bool CatchTheThiefController::StartEvent() {
    // A live chase is never replaced: with the rotation switched off every start would be allowed, and a caught,
    // unopened treasure would go with it.
    if (IsEventLive())
        return false;
    if (!EventScheduler::CanScheduleThisEvent(EventScheduler::GameEvents::CatchTheThief))
        return false;
    StartCatchTheThiefEvent(EventData.has_value());
    return true;
}

void CatchTheThiefController::StartCatchTheThiefEvent(bool recordExists) {
    const int highest = UnlockManager::MaxLevelUnlocked();
    const int lastVisit = LevelSelectController::LastVisit;
    // No chase starts when the highest level is two or more beyond the last visit: 30 against 28
    // stops here, 30 against 29 goes on. A last visit of 1 or less skips the test.
    if (lastVisit > 1 && highest - lastVisit > 1)
        return;
    int length = Prefs::GetInt(PP_LVLS_PLAYED_IN_LAST_RUSH_KEY, FIRST_CHASE);
    // After a last catch of 12 levels, an existing record gives 11, 10 or 8 before the clamp.
    // Without a record, as when SetStateOfThief has dropped a chase, it gives 13, 14, 15 or 17.
    length += recordExists ? -QelRandom::pickRandom(SHORTER_BY) : QelRandom::pickRandom(LONGER_BY);
    length = std::clamp(length, SHORTEST_CHASE, LONGEST_CHASE);
    const int landing = highest + length;
    // Keeps the thief off a level that has a use of its own: if 100 + 12 lands on an achievement
    // or dragon level, the target becomes 113. This comes after the clamp, so it can add one level
    // to LONGEST_CHASE.
    if (QelMapAchievementManager::Instance()->IsAchievementLevel(landing) || GlobalData::IsDragonLevel(landing))
        ++length;
    const int minutes = IsPassBought() ? PASS_TIME_MINUTES : Total_Time_Minutes;
    const int target = highest + length;
    // 49,939 is the highest target that gets a record; beyond it EventData stays as it was.
    if (target < LAST_TARGET) {
        EventData = CatchTheThiefEventModel(minutes, highest, target);
        // Stored at once, so that a restart finds the chase that the rotation has booked.
        QelJsonConvert::SerializePlayerPrefs(PP_DATA_KEY, EventData);
    }
    // The scheduler is given hours. The cast comes before the division, so that part hours
    // survive: 90 minutes would be 1.5.
    if (EventScheduler::IsActive())
        EventScheduler::ScheduleEvent(EventScheduler::GameEvents::CatchTheThief, static_cast<float>(minutes) / 60);
}

void CatchTheThiefController::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/) {
    if (scene->index != Constants::Levels::MAP)
        return;
    // The figure hung on a button of the map that was left. SpawnMinionAtIdlePosition returns
    // early while one is set, so it must be cleared for a new one to be made.
    activeMinion = nullptr;
    if (!EventData || EventData->NextEventStartingLevel >= UnlockManager::MaxLevelUnlocked())
        StartEvent();
    // Comes after StartEvent, so that a chase begun just above already counts on this visit.
    SetStateOfThief();
    if (thiefState == State::Idle)
        Tween::Delay(this, IDLE_THIEF_DELAY, [this] { ShowIdleThiefOnMap(); });
}

// The state is worked out anew from the record rather than stored. For a live chase with its intro
// shown and target 112, a highest level of 111 gives Idle, 112 gives Caught, and 113 drops the
// chase.
void CatchTheThiefController::SetStateOfThief() {
    const int highest = UnlockManager::MaxLevelUnlocked();
    if (!EventData) {
        thiefState = State::None;
    } else if (EventData->IsLive()) {
        if (EventData->TargetLevel < highest && !EventData->IsReset) {
            // Past his level without a visit to the map: the chase is dropped, and the rotation's slot freed.
            EventData->FinishEvent();
            EventData->IsReset = true;
            EventScheduler::ResetEvent();
            EventData.reset();
            thiefState = State::None;
        } else if (EventData->IsIntroShown) {
            thiefState = highest == EventData->TargetLevel ? State::Caught : State::Idle;
        } else {
            thiefState = State::ReadyToJump;
        }
    } else if (EventData->IsRewardGiven) {
        thiefState = State::None;
    } else {
        // A missed chase stays RunAway until the fail pop-up has set IsEndShown, so the player is
        // told of it once.
        thiefState = EventData->IsEndShown ? State::None : State::RunAway;
    }
}

// True means that a sequence was started. Idle only puts the sleeping figure in its place and
// answers false, as does None, which also hides a figure still standing on the map.
bool CatchTheThiefController::CanShowAnyPopUp() {
    switch (thiefState) {
    case State::Idle: ShowIdleThiefOnMap(); return false;
    case State::ReadyToJump: ShowEventStartSequence(); return true;
    case State::Caught: ShowThiefCaughtSequence(); return true;
    case State::RunAway: ShowThiefMissSequence(); return true;
    case State::None: break;
    }
    if (activeMinion)
        activeMinion->Owner().SetActive(false);
    return false;
}

// Hands over the level's button when the world manager has it, which may be later. Without a map
// or a button nothing happens and the caller is not told. The controller is tested before the
// callback runs, which is what lets callers capture a bare this.
void CatchTheThiefController::WithButton(int level, std::function<void(Ref<SelectLevel>)> then) {
    const auto map = Map();
    if (!map || !map->worldManager)
        return;
    const Ref<CatchTheThiefController> self = this;
    map->worldManager->GetLevelAsync(level, [self, then = std::move(then)](Ref<SelectLevel> button) {
        if (self && button)
            then(button);
    });
}

void CatchTheThiefController::ShowIdleThiefOnMap() {
    if (!EventData)
        return;
    WithButton(EventData->TargetLevel, [this](Ref<SelectLevel> button) {
        // Makes a figure only if there is none. One that already exists is moved to this button by
        // the lines below.
        SpawnMinionAtIdlePosition(button);
        if (!activeMinion)
            return;
        auto& figure = activeMinion->Owner();
        figure.SetParent(button->Owner(), Keep::Local);
        figure.SetActive(false);
        figure.SetActive(true);
        figure.SetLocalPosition(Vec3(0));
        activeMinion->PlaySleepAnimationOnTarget();
    });
}

// Keeps at most one figure. It can leave activeMinion empty, for want of a template or of the
// component, so callers test it afterwards.
void CatchTheThiefController::SpawnMinionAtIdlePosition(const Ref<SelectLevel>& button) {
    if (activeMinion || !ShowAdPopup::HasInstance() || !ShowAdPopup::Instance()->thiefRef)
        return;
    const auto figure = Instantiate(Ref<SceneObject>(ShowAdPopup::Instance()->thiefRef.Get()), button->Owner());
    figure->SetActive(true);
    figure->SetLocalPosition(Vec3(0));
    activeMinion = figure->GetComponent<MinionAnimation>();
    if (activeMinion)
        activeMinion->PlaySleepAnimationOnTarget();
}

std::vector<Sprite> CatchTheThiefController::FigureSprites() {
    if (!ShowAdPopup::HasInstance() || !ShowAdPopup::Instance()->thiefRef)
        return {};
    return QelExtensions::SpritesOf(*ShowAdPopup::Instance()->thiefRef);
}

void CatchTheThiefController::ShowEventStartSequence() {
    // What the visit had made ready for his jump is the frames' own now.
    Graphics::ComesToDraw(FigureSprites(), 0);
    ShowMapPanel();
    // Levels may have been won since the record was made, so the start moves up to the highest one
    // and never down.
    EventData->StartingLevel = std::max(EventData->StartingLevel, UnlockManager::MaxLevelUnlocked());
    // From 100 to 170 is 70 levels, so the jump starts at 120; from 100 to 140 it starts at 100.
    const int from = EventData->TargetLevel - EventData->StartingLevel > LONGEST_JUMP
                         ? EventData->TargetLevel - LONGEST_JUMP
                         : EventData->StartingLevel;
    WithButton(EventData->TargetLevel, [this, from](Ref<SelectLevel> button) {
        // The figure is first made on the target's button; the jump then puts it back on the
        // starting one.
        SpawnMinionAtIdlePosition(button);
        button->SetSpriteForThiefLevel();
        PlayThiefJumpAnimation(from);
    });
}

void CatchTheThiefController::PlayThiefJumpAnimation(int level) {
    // The play dialog, the player's marker and touch would get in the way of the jump.
    // ThiefReachedTarget shows the marker again.
    LevelSelectController::NeedShowPlayDialog = false;
    ShowPlayerMarker(false);
    if (const auto map = Map())
        map->DisableMapTouch(true);
    if (activeMinion) {
        // If the starting level has no button at hand, the figure stays where it was made and the
        // move is still asked for.
        if (const auto map = Map(); map && map->worldManager)
            if (const auto start = map->worldManager->GetLevelButton(level)) {
                activeMinion->Owner().SetParent(start->Owner(), Keep::Local);
                activeMinion->Owner().SetLocalPosition(Vec3(0));
            }
        PlaySound(&MapSoundController::PlayThiefAppearSfx);
        // The camera follows him up the map once he has taken the treasure.
        if (const auto map = Map())
            map->ForetellCameraToMinion();
        activeMinion->MoveMinionToTarget();
    }
    // Marked and stored even when there was no figure to move, so that the next visit finds him
    // Idle and does not play the intro again.
    EventData->IsIntroShown = true;
    QelJsonConvert::SerializePlayerPrefs(PP_DATA_KEY, EventData);
    // Raised last, so listeners find the intro already marked as shown.
    EventStarted.Raise();
}

void CatchTheThiefController::ShowThiefCaughtSequence() {
    ShowMapPanel();
    WithButton(EventData->TargetLevel, [this](Ref<SelectLevel> button) {
        SpawnMinionAtIdlePosition(button);
        button->SetSpriteForThiefLevel();
        PlayThiefCaughtAnimation();
    });
}

void CatchTheThiefController::PlayThiefCaughtAnimation() {
    LevelSelectController::NeedShowPlayDialog = false;
    ShowPlayerMarker(false);
    const auto map = Map();
    // Caught means that the highest level is the target, so this is the same button that the
    // caller was given.
    const auto button = map && map->worldManager ? map->worldManager->GetLevelButton(UnlockManager::MaxLevelUnlocked())
                                                 : Ref<SelectLevel>();
    // Nothing has been marked or counted yet, so a later visit can play the catch again while the
    // chase is live.
    if (!button)
        return;
    PlaySound(&MapSoundController::PlayThiefCatchSfx);
    if (activeMinion) {
        activeMinion->Owner().SetParent(button->Owner(), Keep::Local);
        activeMinion->Owner().SetLocalPosition(Vec3(0));
        activeMinion->PlayAnim(AnimName::MinionOtterAnimation::WakeUp, false, 1);
    }
    // Tells the button that a treasure waits on it, until the gift's callback in GiveReward clears
    // it.
    button->IsMinionRewardReady = true;
    // Kept from going below zero, should the clock read earlier than the start.
    const int minutes = std::max(0, EventData->TotalTimePassed().Minutes());
    QelGoogleAnalytics::Instance()->SendEventHit("CatchThief", fmt::format("Time_{}", minutes),
                                                 fmt::format("Level_{}", EventData->StartingLevel),
                                                 EventData->TargetLevel - EventData->StartingLevel);
    // The base for the next chase's length: caught at 112 from 100, it stores 12. The start is the
    // one that the jump may have raised.
    Prefs::SetInt(PP_LVLS_PLAYED_IN_LAST_RUSH_KEY, EventData->TargetLevel - EventData->StartingLevel);
}

void CatchTheThiefController::ShowThiefMissSequence() {
    ShowMapPanel();
    PlaySound(&MapSoundController::PlayThiefTimeoutSfx);
    ShowEventFailPopUp();
}

// Only moves a figure that is there; unlike the sequences above it makes none.
void CatchTheThiefController::PlayThiefWakeupAnimationOnTarget() {
    WithButton(EventData->TargetLevel, [this](Ref<SelectLevel> button) {
        if (!activeMinion)
            return;
        activeMinion->Owner().SetParent(button->Owner(), Keep::Local);
        activeMinion->Owner().SetLocalPosition(Vec3(0));
        activeMinion->PlayIdleAnim(true);
    });
}

// Opens only while he sleeps on his level, so that it does not cut into his jump, a catch or a
// miss.
void CatchTheThiefController::ShowEventInfoPopUp() {
    if (!IsEventLive() || thiefState != State::Idle || !MapUI::HasInstance() || !MapUI::Instance()->IsMapUIActive())
        return;
    if (const auto popup = CatchTheMinionPopupUI::Open())
        popup->ShowEventInfoPopUp();
}

void CatchTheThiefController::ShowEventFailPopUp() {
    if (const auto popup = CatchTheMinionPopupUI::Open())
        popup->ShowEventFailedPopUp();
    // Done whether or not the pop-up opened, so a miss is not brought up again on the next visit.
    thiefState = State::None;
    if (EventData) {
        EventData->IsEndShown = true;
        QelJsonConvert::SerializePlayerPrefs(PP_DATA_KEY, EventData);
    }
}

// With no figure to open the box, the reward is given at once, so that the catch is still paid.
void CatchTheThiefController::OpenBox() {
    if (activeMinion)
        activeMinion->OpenTreasureBox();
    else
        GiveReward();
}

void CatchTheThiefController::GiveReward() {
    // A second call finds the reward given and leaves before anything is paid or switched off.
    if (!EventData || EventData->IsRewardGiven)
        return;
    ShowPlayerMarker(true);
    // Scrolling stays off until the gift's callback turns it on again, so that the map holds still
    // during the flight.
    TouchScroller::Enabled = false;
    const auto map = Map();
    const int level = UnlockManager::MaxLevelUnlocked();
    const auto button = map && map->worldManager ? map->worldManager->GetLevelButton(level) : Ref<SelectLevel>();

    std::vector<GiftType> candidates{GiftType::BOMB, GiftType::COLORFUL};
    if (UnlockManager::IsUnlocked(BoostType::Fireball))
        candidates.push_back(GiftType::FIREBALL);
    if (UnlockManager::IsUnlocked(BoostType::Snake))
        candidates.push_back(GiftType::SNAKE);
    const auto plain = [] { return QelRandom::getRandomBool() ? GiftType::BOMB : GiftType::COLORFUL; };
    GiftType type = plain();
    // The number of candidates picks the odds. With four, the second draw happens only if the
    // first fails: taking the weights as percentages, the snake has 10, the fireball 20 of the
    // remaining 90, which is 18, and the plain two share 72.
    if (candidates.size() == 3)
        type = QelRandom::getRandomWeightageBool(30) ? GiftType::FIREBALL : plain();
    else if (candidates.size() == 4)
        type = QelRandom::getRandomWeightageBool(10)   ? GiftType::SNAKE
               : QelRandom::getRandomWeightageBool(20) ? GiftType::FIREBALL
                                                       : plain();

    // The treasure is marked given and stored as it is handed over, in the frame in which the gift path stores it as
    // pending: an app closed during the flight pays it once, and does not offer it again.
    EventData->IsRewardGiven = true;
    EventData->FinishEvent();
    EventData->NextEventStartingLevel = EventData->TargetLevel + QelRandom::pickRandom(NEXT_START_GAP);
    QelJsonConvert::SerializePlayerPrefs(PP_DATA_KEY, EventData);

    const Ref<CatchTheThiefController> self = this;
    // The position is taken now, before the flight; without a button the gift gets no starting
    // point.
    const auto from = button ? std::optional(button->Owner().Position()) : std::nullopt;
    const Ref<SelectLevel> levelButton = button;
    GiftManager::Instance()->GiveGift(GiftReward(type, 2, ReasonLabel::CatchTheThiefReward), from, [self, levelButton] {
        // Scrolling is a static switch, so it is restored before any test: it must come back even
        // if the button or the controller is gone by then.
        TouchScroller::Enabled = true;
        if (levelButton) {
            // Cleared before SetLevel, so that the button is set up again without a waiting
            // treasure.
            levelButton->IsMinionRewardReady = false;
            levelButton->SetLevel();
        }
        if (self && self->activeMinion)
            self->activeMinion->HideTreasureBox();
    });
}

// Ends the jump. Until the state is Idle, the information pop-up stays shut and QelUpdate does not
// act on a chase that runs out.
void CatchTheThiefController::ThiefReachedTarget() {
    thiefState = State::Idle;
    ShowPlayerMarker(true);
    if (const auto map = Map(); map && map->raceMapIconCanvas)
        map->raceMapIconCanvas->Owner().SetActive(true);
}

// Called as the start pop-up opens, so the length follows whether the pass is owned at that
// moment, not when the record was made.
void CatchTheThiefController::SetTimerOnEventStart() {
    if (EventScheduler::IsActive())
        EventScheduler::UpdateEventTime(IsPassBought() ? PASS_TIME_MINUTES / 60 : Total_Time_Minutes / 60);
}

void CatchTheThiefController::OnPassPurchased() {
    // Limits the extension: a chase of exactly three hours still gets its hour and becomes four,
    // and a further call then changes nothing.
    if (!IsEventLive() || EventData->EndTime - EventData->StartTime > TimeSpan(3, 0, 0))
        return;
    EventData->EndTime = EventData->EndTime.AddHours(1);
    QelJsonConvert::SerializePlayerPrefs(PP_DATA_KEY, EventData);
    // The rotation keeps its own end for the event, so it has to move along with the record's.
    EventScheduler::UpdateEventEndTime(true, 1);
}

// Catches the moment when a chase runs out with the map open. IsEventRunning remembers that it was
// live. If the map, the Idle state or the button is not there yet, the flag stays set and the next
// update tries again; once handled, it is cleared so that this happens once.
void CatchTheThiefController::QelUpdate() {
    if (IsEventLive()) {
        IsEventRunning = true;
        return;
    }
    if (!IsEventRunning || !Constants::Levels::IsMap() || thiefState != State::Idle || !EventData)
        return;
    const auto map = Map();
    if (!map || !map->worldManager || !map->worldManager->GetLevelButton(EventData->TargetLevel))
        return;
    PlayThiefWakeupAnimationOnTarget();
    // RunAway leaves the miss to be told by the next CanShowAnyPopUp.
    thiefState = EventData->IsEndShown ? State::None : !EventData->IsRewardGiven ? State::RunAway : State::None;
    IsEventRunning = false;
}

void CatchTheThiefController::CancelNotifications() {
    if (!LocalNotifications::HasInstance())
        return;
    for (const int id : {notificationId, halfEventFinishNotifyId})
        if (id != -1)
            LocalNotifications::Instance()->CancelLocalNotification(id);
}

void CatchTheThiefController::ScheduleNotification() {
    // Cancelling first means that repeated saves do not pile up notifications.
    CancelNotifications();
    if (!IsEventLive() || !LocalNotifications::HasInstance())
        return;
    const int left = GetRemainingTime().WholeSeconds();
    const auto notifications = LocalNotifications::Instance();
    // With 7200 seconds left, the half-way notice comes in 1800 if the middle level is passed, and
    // the reminder in 3600. With 3600 or less there is no reminder, and with 1800 or less neither
    // is booked.
    if (left > HALF_WAY_NOTICE_SECONDS && EventData->IsHalfEventFinish()) {
        halfEventFinishNotifyId = notifications->ScheduleCatchTheThiefHalfEventFinish(HALF_WAY_NOTICE_SECONDS);
        // The id is stored so that Init can still cancel the notification after a restart.
        Prefs::SetInt(PP_HALF_EVENT_FINISH_NOTIFICATION_ID_KEY, halfEventFinishNotifyId);
    }
    if (left > REMINDER_BEFORE_END_SECONDS) {
        notificationId = notifications->ScheduleCatchTheThief(left - REMINDER_BEFORE_END_SECONDS);
        Prefs::SetInt(PP_NOTIFICATION_ID_KEY, notificationId);
    }
}

} // namespace zorbel
