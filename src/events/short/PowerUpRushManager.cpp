/*
 * Holds at most one rush, starts it on a map load and answers which boost is rushed. Init reads
 * the saved rush; OnSceneLoaded clears one that has run out and then asks the short rotation for a
 * new one. StartEvent ties the steps together: it picks a boost, gives one of it, reports the
 * start to the rotation and saves. Whether a rush is live is worked out from its times at each
 * question, so no timer has to end it.
 */
#include "events/short/PowerUpRushManager.h"

#include "events/TimedRun.h"
#include "events/schedule/ShortEventSchedular.h"
#include "foundation/Constants.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "rewards/QelGiftExtensions.h"

#include <vector>

namespace zorbel {

COMPONENT(PowerUpRushManager);

// StartTime is declared before EndTime and so is set first, which lets the end be counted from it:
// a start at 12:00 with 20 minutes ends at 12:20.
PowerUpRushManager::PowerUpRushEventData::PowerUpRushEventData(float durationMinutes, GiftType boost)
    : StartTime(UnbiasedTime::UtcNow()), EndTime(StartTime.AddMinutes(durationMinutes)), ActiveBoost(boost) {}

bool PowerUpRushManager::PowerUpRushEventData::IsLive() const {
    return TimedRun::IsLive(StartTime, EndTime);
}

TimeSpan PowerUpRushManager::PowerUpRushEventData::TotalTimePassed() const {
    return UnbiasedTime::UtcNow() - StartTime;
}

bool PowerUpRushManager::CanEventStart() {
    return ShortEventSchedular::CanScheduleThisEvent(ShortEventSchedular::ShortEvents::PowerupRush);
}

TimeSpan PowerUpRushManager::GetTimeRemaining() const {
    return eventData ? TimedRun::Remaining(eventData->StartTime, eventData->EndTime) : TimeSpan::Zero();
}

void PowerUpRushManager::Init() {
    QelSingleton::Init();
    eventData = QelJsonConvert::DeserializePlayerPrefs<std::optional<PowerUpRushEventData>>(PP_EVENT_DATA_KEY);
    Scenes::loaded.AddOnce(this, &PowerUpRushManager::OnSceneLoaded);
}

void PowerUpRushManager::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_EVENT_DATA_KEY, eventData);
}

void PowerUpRushManager::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/) {
    if (scene->index != Constants::Levels::MAP)
        return;
    // This stands before the level test and before a new start, so a rush that ran out during a
    // level is cleared on the next map load.
    if (eventData && !eventData->IsLive())
        FinishEvent();
    if (UnlockManager::MaxLevelUnlocked() < UNLOCK_LEVEL)
        return;
    // The live test comes first because CanEventStart may draw and store the next event of the
    // rotation.
    if (!IsEventLive() && CanEventStart())
        StartEvent();
}

void PowerUpRushManager::StartEvent() {
    // The bomb needs no unlock here, so the pick below always has at least one candidate.
    std::vector<GiftType> candidates{GiftType::BOMB};
    if (UnlockManager::IsUnlocked(BoostType::Fireball))
        candidates.push_back(GiftType::FIREBALL);
    if (UnlockManager::IsUnlocked(BoostType::Snake))
        candidates.push_back(GiftType::SNAKE);
    const GiftType boost = QelRandom::pickRandom(candidates);
    eventData = PowerUpRushEventData(EVENT_DURATION_IN_MINUTES, boost);
    // The boost and the rush that gave it are stored in the same frame.
    BoostManager::Instance()->AddBoost(QelExtensions::ToBoost(boost), 1, false, ReasonLabel::PowerUpRush, true, 0);
    // Uses up the turn and holds the short rotation for 20 + 15 = 35 minutes.
    ShortEventSchedular::ScheduleEvent(ShortEventSchedular::ShortEvents::PowerupRush, EVENT_DURATION_IN_MINUTES);
    Save();
}

void PowerUpRushManager::FinishEvent() {
    // The empty value is saved too, so that the ended rush does not come back at the next Init.
    eventData.reset();
    Save();
}

// The rotation is not told, so its draw and its timer stay as they were.
void PowerUpRushManager::StartForTesting(GiftType boost) {
    eventData = PowerUpRushEventData(EVENT_DURATION_IN_MINUTES, boost);
    Save();
    BoostManager::Instance()->AddBoost(QelExtensions::ToBoost(boost), 1, false, ReasonLabel::PowerUpRush, true, 0);
}

} // namespace zorbel
