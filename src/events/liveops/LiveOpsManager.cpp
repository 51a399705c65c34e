/*
 * Runs one live event at a time: picks it, keeps it in LiveEventsData, counts what the levels
 * yield and empties the count when a chest is handed over. A level's items pass through
 * KeysCollectedInCurrentLevel: LevelStarted zeroes it, the Increment methods raise it and the Add
 * methods bank it in the model and save. New events come through CheckForLiveEvent, on
 * RefreshPause and whenever the map loads. QelUpdate watches the time and raises OnEventEnd when
 * it runs out.
 */
#include "events/liveops/LiveOpsManager.h"

#include "events/liveops/FeedFrenzyConstants.h"
#include "events/schedule/EventScheduler.h"
#include "foundation/AnalyticsNames.h"
#include "foundation/Constants.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "play/GameplayController.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/SpriteLoader.h"

namespace zorbel {

COMPONENT(LiveOpsManager);

namespace {

constexpr LiveEvent KINDS[] = {LiveEvent::KeyRush, LiveEvent::FeedingFrenzy, LiveEvent::PuzzleQuest};
constexpr float SCHEDULED_HOURS = 24, UNSCHEDULED_HOURS = 48;
/// Without the rotation an event comes on every tenth day of play.
constexpr int DAYS_BETWEEN_UNSCHEDULED = 10;
constexpr float TEST_HOURS = 0.5f, TEST_FRENZY_HOURS = 1;
/// Keys placed on each board of a key rush, and levels between two puzzle parts: at least and below.
constexpr int KEYS_PER_LEVEL[] = {2, 4}, PUZZLE_LEVEL_GAP[] = {3, 6};

const SpriteLoader::FrenzyFoodIcons& Food() {
    return SpriteLoader::Instance()->FrenzyFood;
}

} // namespace

// ---- The clock and the switches

DateTime LiveOpsManager::Now() {
    return Clock::Now();
}

bool LiveOpsManager::IsLiveOpsAvailable() {
    return QelFireConfig::ENABLE_LIVE_OPS();
}

bool LiveOpsManager::CanResetIceRush() {
    // Answers false until an ItemManager exists.
    return ItemManager::HasInstance() && ItemManager::Instance()->CanRewardIceRush();
}

bool LiveOpsManager::IsParticipatingEvents() const {
    // A player who has not touched the switch takes part.
    return Prefs::GetBool(PP_KEY_PARTICIPATION, true);
}

void LiveOpsManager::SetParticipatingEvents(bool participating) {
    Prefs::SetBool(PP_KEY_PARTICIPATION, participating);
    const auto& current = LiveEventsData.CurrentEvent;
    // Sent after the new value is stored, because the hit reads the choice back through
    // IsParticipatingEvents.
    QelGoogleAnalytics::Instance()->SendEventHit(Constants::Analytics::MapButtons::MAP_LIVE_EVENTS_TOGGLE,
                                                 current ? EnumName(current->Type) : "none",
                                                 IsParticipatingEvents() ? "True" : "False", -1);
}

// ---- The current event

const LiveEventModel* LiveOpsManager::GetCurrentLiveEvent() const {
    if (!IsLiveOpsAvailable() || !LiveEventsData.CurrentEvent)
        return nullptr;
    return &*LiveEventsData.CurrentEvent;
}

const LiveEventModel* LiveOpsManager::GetCurrentEvent() const {
    // Opting out hides the event from the code that asks here, LevelStarted and QelUpdate among
    // it, but leaves the record and its progress in place.
    return IsParticipatingEvents() ? GetCurrentLiveEvent() : nullptr;
}

LiveEvent LiveOpsManager::GetCurrentLiveEventName() const {
    const auto* current = GetCurrentLiveEvent();
    return current ? current->Type : LiveEvent::None;
}

// Combines four tests: a manager exists, the player takes part, the type matches and the time is
// not up. Being static and testing for the manager first, it can be asked before there is one.
bool LiveOpsManager::IsCurrentEvent(LiveEvent eventType) {
    if (!HasInstance())
        return false;
    const auto* current = Instance()->GetCurrentEvent();
    return current && current->Type == eventType && current->IsLive();
}

bool LiveOpsManager::IsOfType(LiveEvent type) const {
    return LiveEventsData.CurrentEvent && LiveEventsData.CurrentEvent->Type == type;
}

TimeSpan LiveOpsManager::GetCurrentEventRemainingTime() const {
    const auto* current = GetCurrentEvent();
    // The negative span stands for no event, an opted-out player and a finished event alike.
    return current && current->IsLive() ? current->EndTime - Now() : NEGATIVE_TIMESPAN;
}

std::string LiveOpsManager::GetEventId() const {
    const auto& current = LiveEventsData.CurrentEvent;
    return EnumName(current ? current->Type : LiveEvent::None);
}

bool LiveOpsManager::IsCurrentEventRated() const {
    const auto& current = LiveEventsData.CurrentEvent;
    if (!current)
        return true;
    const auto found = LiveEventsData.EventRated.find(current->Type);
    // A type missing from the map counts as rated, just as having no event does.
    return found == LiveEventsData.EventRated.end() || found->second;
}

void LiveOpsManager::SetCurrentEventRating(bool isRated) {
    const auto& current = LiveEventsData.CurrentEvent;
    if (!current)
        return;
    // Only overwrites an entry that is there. A missing type is not added and so goes on counting
    // as rated.
    if (const auto found = LiveEventsData.EventRated.find(current->Type); found != LiveEventsData.EventRated.end())
        found->second = isRated;
}

// ---- Progress

int LiveOpsManager::GetKeysCollected() const {
    return IsKeyRushLive() || IsPuzzleQuestLive() ? LiveEventsData.KeysCollected : 0;
}

int LiveOpsManager::GetFrenzyFoodItemsCollected() const {
    return IsFeedingFrenzyLive() ? LiveEventsData.FeedingFrenzyItemsCollected : 0;
}

int LiveOpsManager::GetFrenzyFoodItemsTarget() const {
    return IsFeedingFrenzyLive() ? LiveOpsModel::GetFoodItemTargets(LiveEventsData.FeedingFrenzyStage) : 0;
}

int LiveOpsManager::GetLevelForPuzzle() const {
    // The default of 0 lets the first puzzle part appear without a wait.
    return Prefs::GetInt(PP_NextPuzzleLevel, 0);
}

bool LiveOpsManager::IsKeyChestAvailable() const {
    return (IsKeyRushLive() || IsPuzzleQuestLive()) && LiveEventsData.KeysCollected >= LiveEventsData.KeyTarget;
}

bool LiveOpsManager::IsFrenzyChestAvailable() const {
    // The live test must come first: with no frenzy running the target is 0, and a count of 0
    // would already reach it.
    return IsFeedingFrenzyLive() && LiveEventsData.FeedingFrenzyItemsCollected >= GetFrenzyFoodItemsTarget();
}

int LiveOpsManager::LevelGap() {
    return Random::Range(PUZZLE_LEVEL_GAP[0], PUZZLE_LEVEL_GAP[1]);
}

void LiveOpsManager::SetNextLevelForPuzzle() {
    // With level 70 the highest open one and a gap of 4, the next part waits until level 74 is
    // open.
    Prefs::SetInt(PP_NextPuzzleLevel, UnlockManager::MaxLevelUnlocked() + LevelGap());
}

// ---- Pictures

Sprite LiveOpsManager::GetFrenzyFinalDishSprite() const {
    switch (LiveEventsData.FeedingFrenzyStage) {
    case 3: return Food().Burger;
    case 2: return Food().Pizza;
    // Stage 1, and also whatever number is not 2 or 3.
    default: return Food().Salad;
    }
}

Sprite LiveOpsManager::GetFrenzyDIshItemsSprite() const {
    switch (LiveEventsData.FeedingFrenzyStage) {
    case 3: return Food().BurgerItems;
    case 2: return Food().PizzaItems;
    default: return Food().SaladItems;
    }
}

Sprite LiveOpsManager::GetFrenzyFoodBubbleSprite() const {
    switch (LiveEventsData.FeedingFrenzyStage) {
    // Drawn again on each call, so the bubbles of one board can differ. Stage 3 mixes three foods,
    // stage 2 mixes two and the rest show tomato only.
    case 3: return QelRandom::pickRandom(Food().Tomato, Food().Cheese, Food().Cabbage);
    case 2: return QelRandom::getRandomBool() ? Food().Tomato : Food().Cheese;
    default: return Food().Tomato;
    }
}

Sprite LiveOpsManager::GetPuzzlePartBubbleSprite(int index) const {
    const auto& parts = SpriteLoader::Instance()->PuzzleParts;
    if (parts.empty())
        return {};
    // Adding PUZZLE_PARTS between the two remainders turns a negative index into a valid one: -1
    // becomes PUZZLE_PARTS - 1. The last remainder keeps the result inside a list that holds fewer
    // pictures.
    return parts[static_cast<std::size_t>(((index % PUZZLE_PARTS) + PUZZLE_PARTS) % PUZZLE_PARTS) % parts.size()];
}

// ---- Level hooks

void LiveOpsManager::LevelStarted() {
    const auto* current = GetCurrentEvent();
    if (!current || !current->IsLive())
        return;
    // Drops what was picked up in a level that was lost or left, since only the Add methods bank
    // it.
    KeysCollectedInCurrentLevel = 0;
    auto& model = LiveEventsData;
    const auto controller = GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
    switch (current->Type) {
    case LiveEvent::KeyRush:
        // A full count places no more keys until the chest is taken and ResetKeyRush empties it.
        if (model.KeysCollected >= model.KeyTarget)
            return;
        KeysTargetForCurrentLevel = Random::Range(KEYS_PER_LEVEL[0], KEYS_PER_LEVEL[1]);
        if (controller)
            controller->AddKeyEventKeys(KeysTargetForCurrentLevel);
        return;
    case LiveEvent::PuzzleQuest:
        // A level gets a part only once the stored level is reached: with 74 stored, a player
        // whose highest level is 73 finds none.
        if (model.KeysCollected >= PUZZLE_PARTS || UnlockManager::MaxLevelUnlocked() < GetLevelForPuzzle())
            return;
        KeysTargetForCurrentLevel = 1;
        if (controller)
            controller->AddPuzzleParts(KeysTargetForCurrentLevel);
        return;
    case LiveEvent::FeedingFrenzy:
        if (model.FeedingFrenzyItemsCollected >= GetFrenzyFoodItemsTarget())
            return;
        KeysTargetForCurrentLevel = FeedFrenzyConstants::FoodItemsPerLevel();
        if (controller)
            controller->AddFeedingFrenzyEventItems(KeysTargetForCurrentLevel);
        return;
    case LiveEvent::None: return;
    }
}

void LiveOpsManager::IncrementKeys() {
    // Compares the banked keys alone, so one level may run past the target: 9 of 10 banked and 3
    // popped end at 12.
    if ((IsKeyRushLive() || IsPuzzleQuestLive()) && LiveEventsData.KeysCollected < LiveEventsData.KeyTarget)
        ++KeysCollectedInCurrentLevel;
}

void LiveOpsManager::IncrementFrenzyFoodItems() {
    if (IsFeedingFrenzyLive() && LiveEventsData.FeedingFrenzyItemsCollected < GetFrenzyFoodItemsTarget())
        ++KeysCollectedInCurrentLevel;
}

void LiveOpsManager::AddKeysForCurrentLevel() {
    if (!(IsKeyRushLive() || IsPuzzleQuestLive()) || LiveEventsData.KeysCollected >= LiveEventsData.KeyTarget)
        return;
    // The level's count is left standing, because the map button subtracts it while the keys fly.
    // Call this once for each win: a second call before the next LevelStarted could bank the same
    // keys again.
    LiveEventsData.KeysCollected += KeysCollectedInCurrentLevel;
    // A win without a part leaves the waiting level where it was, so the next level can still
    // offer one.
    if (IsPuzzleQuestLive() && KeysCollectedInCurrentLevel > 0)
        SetNextLevelForPuzzle();
    // Banked with the win: a game closed on the win screen keeps the level's keys.
    Save();
}

void LiveOpsManager::AddFrenzyFoodOfCurrentLevel() {
    if (!IsFeedingFrenzyLive() || LiveEventsData.FeedingFrenzyItemsCollected >= GetFrenzyFoodItemsTarget())
        return;
    // The same rule holds as for keys: one call for each win, as the level's count is not cleared
    // here.
    LiveEventsData.FeedingFrenzyItemsCollected += KeysCollectedInCurrentLevel;
    Save();
}

// ---- Chests

void LiveOpsManager::ResetKeyRush() {
    auto& model = LiveEventsData;
    if (IsKeyRushLive()) {
        // Keys above the target are not carried over: 12 of 10 starts again from 0, and the next
        // chest asks for KEYS_TARGET more than this one did.
        model.KeysCollected = 0;
        model.KeyTarget += KEYS_TARGET;
    } else if (IsPuzzleQuestLive()) {
        model.KeysCollected = 0;
        model.KeyTarget = PUZZLE_PARTS;
        Prefs::DeleteKey(PP_NextPuzzleLevel);
        // A finished puzzle ends its event at once, for IsLive needs a time before EndTime.
        model.CurrentEvent->EndTime = Now();
    } else {
        return;
    }
    // Stored in the frame that hands the chest over, so that a game closed during its flight does not offer it again.
    Save();
}

void LiveOpsManager::ResetFrenzyFoodEvent() {
    LiveEventsData.OnFrenzyFoodRewardCollected();
    Save();
}

// ---- Life cycle

void LiveOpsManager::Init() {
    QelSingletonUpdater::Init();
    // Data of the events before these three is dropped once.
    if (!Prefs::GetBool(PP_KEY_NEW_EVENTS_ADDED, false)) {
        QelJsonConvert::SerializePlayerPrefs(PP_LIVE_OPS_DATA_KEY, LiveOpsModel());
        Prefs::SetBool(PP_KEY_NEW_EVENTS_ADDED, true);
    }
    // Comes after the one-time wipe, so that old data is not read, and before RefreshPause, which
    // would otherwise see an empty model and might generate an event over the stored one.
    LiveEventsData = QelJsonConvert::DeserializePlayerPrefs<LiveOpsModel>(PP_LIVE_OPS_DATA_KEY);
    RefreshPause();
    // Reset runs Init again, and without the removal each scene load would then be handled twice.
    Scenes::loaded.Remove(this, &LiveOpsManager::OnSceneLoaded);
    Scenes::loaded.Add(this, &LiveOpsManager::OnSceneLoaded);
}

void LiveOpsManager::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_LIVE_OPS_DATA_KEY, LiveEventsData);
}

void LiveOpsManager::RefreshPause() {
    CheckForLiveEvent();
}

void LiveOpsManager::Reset() {
    Prefs::DeleteKey(PP_LIVE_OPS_DATA_KEY);
    // With this flag gone as well, Init writes an empty model and loads that.
    Prefs::DeleteKey(PP_KEY_NEW_EVENTS_ADDED);
    Init();
}

void LiveOpsManager::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/) {
    if (scene->index == Constants::Levels::MAP)
        CheckForLiveEvent();
}

void LiveOpsManager::CheckForLiveEvent() {
    // While the scheduler is active its answer decides alone; the unlock level and the remote
    // switch are asked here only without it. UnlockLevel itself is still too low, as the level
    // must lie above it.
    if (EventScheduler::IsActive()) {
        if (!EventScheduler::CanScheduleThisEvent(EventScheduler::GameEvents::KeyRush))
            return;
    } else if (UnlockManager::MaxLevelUnlocked() <= UnlockLevel || !IsLiveOpsAvailable()) {
        return;
    }
    if (!LiveEventsData.HasLiveEvent())
        GenerateLiveEvent();
}

void LiveOpsManager::GenerateLiveEvent() {
    const LiveEvent kind = QelRandom::pickRandom(KINDS);
    if (EventScheduler::IsActive()) {
        if (!EventScheduler::CanScheduleThisEvent(EventScheduler::GameEvents::KeyRush))
            return;
        LiveEventsData.SetLiveEvent(LiveEventModel(kind, SCHEDULED_HOURS));
        // The slot is taken whether or not the model took the event.
        EventScheduler::ScheduleEvent(EventScheduler::GameEvents::KeyRush, SCHEDULED_HOURS);
    } else {
        if (!LocalAnalytics::HasData())
            return;
        const auto days = static_cast<std::int32_t>(LocalAnalytics::Instance()->GetTotalDaysPlayed());
        // Days 10, 20 and 30 pass. The first test is needed for day 0, whose remainder is 0 too.
        if (days < DAYS_BETWEEN_UNSCHEDULED || days % DAYS_BETWEEN_UNSCHEDULED != 0)
            return;
        LiveEventsData.SetLiveEvent(LiveEventModel(kind, UNSCHEDULED_HOURS));
    }
    // Stored with the slot it has booked, so that a restart finds the event running.
    Save();
}

// OnEventEnd is raised only on the step from running to over, which eventActive remembers. An
// event already over at the first update raises nothing, and opting out lowers the flag without a
// signal.
void LiveOpsManager::QelUpdate() {
    if (!GetCurrentEvent()) {
        eventActive = false;
    } else if (GetCurrentEventRemainingTime().TotalSeconds() > 0) {
        eventActive = true;
    } else {
        if (eventActive)
            OnEventEnd.Raise();
        eventActive = false;
    }
}

// ---- Tester switches

void LiveOpsManager::SetTestEvent(LiveEvent type, float hours) {
    // Starts from an empty model, so progress and ratings are dropped along with the old event.
    // Nothing is stored here; the change reaches Prefs with the next Save.
    LiveEventsData = LiveOpsModel();
    LiveEventsData.SetLiveEvent(LiveEventModel(type, hours));
}

void LiveOpsManager::SetTestKeyRushEvent() {
    SetTestEvent(LiveEvent::KeyRush, TEST_HOURS);
}

void LiveOpsManager::SetTestFeedingFrenzyEvent() {
    TestFrenzy = true;
    SetTestEvent(LiveEvent::FeedingFrenzy, TEST_FRENZY_HOURS);
}

void LiveOpsManager::SetTestPuzzleQuestEvent() {
    TestPuzzleQuest = true;
    SetTestEvent(LiveEvent::PuzzleQuest, TEST_HOURS);
}

} // namespace zorbel
