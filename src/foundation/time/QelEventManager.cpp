/*
 * Maps names to cooldowns, where being ready is only a comparison of the stored moment with
 * UnbiasedTime::UtcNow(); nothing here ticks or fires. Init loads the map from the preferences and
 * Save writes it back whole, so a change lives in memory until the next Save. The Register calls
 * add missing names, while ResetEvent and NowEvent move the moment of a timer that exists.
 */
#include "foundation/time/QelEventManager.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"

#include <algorithm>
#include <climits>

namespace zorbel {
namespace {

constexpr float SECONDS_PER_HOUR = 3600;

std::string UnknownTimer(const std::string& eventName) {
    return "Please register event first: " + eventName;
}

} // namespace

COMPONENT(QelEventManager);

// Mind the argument order: this constructor takes the delay first, the one it calls takes the
// lifetime first.
EventInfo::EventInfo(float initialTime, float lifeTime)
    : EventInfo(lifeTime, UnbiasedTime::UtcNow().AddSeconds(initialTime)) {}

void QelEventManager::Init() {
    // On a first run this writes the current map, so that the read below finds a stored value.
    // Otherwise the stored timers replace whatever the map held.
    if (!Prefs::HasKey(PP_KEY))
        Save();
    const std::string stored = Prefs::GetString(PP_KEY);
    if (stored == "null")
        QelLog::Error("The stored timers are null, so there are none");
    eventDict = QelJsonConvert::Deserialize<decltype(eventDict)>(stored, {}, PP_KEY);
}

void QelEventManager::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_KEY, eventDict);
}

void QelEventManager::RegisterEvent(const std::string& eventName, float initialTimeInSeconds, float timeInSeconds) {
    eventDict.try_emplace(eventName, initialTimeInSeconds, timeInSeconds);
}

void QelEventManager::RegisterEventHours(const std::string& eventName, float initialTimeInHours, float timeInHours) {
    RegisterEvent(eventName, initialTimeInHours * SECONDS_PER_HOUR, timeInHours * SECONDS_PER_HOUR);
}

void QelEventManager::RegisterEventDateTime(const std::string& eventName, float lifeTimeInSec, DateTime nextHit) {
    eventDict.try_emplace(eventName, lifeTimeInSec, nextHit);
}

bool QelEventManager::RemoveEvents(const std::string& eventName) {
    return eventDict.erase(eventName) > 0;
}

// The pointer stays good while other names come and go, but not after this name is removed or Init
// replaces the map.
EventInfo* QelEventManager::GetEventLifeTime(const std::string& eventName) {
    const auto found = eventDict.find(eventName);
    return found == eventDict.end() ? nullptr : &found->second;
}

bool QelEventManager::IsReady(const std::string& eventName, bool defaultVal) const {
    const auto found = eventDict.find(eventName);
    return found == eventDict.end() ? defaultVal : found->second.nextHit <= UnbiasedTime::UtcNow();
}

int QelEventManager::GetReadyCount(const std::string& eventName) const {
    if (!IsReady(eventName, false))
        return 0;
    const EventInfo& timer = eventDict.at(eventName);
    // A lifetime of 60 that is 150 seconds overdue gives 2.5, cut to 2, plus 1 for the first
    // run-out: 3. A lifetime of 0 counts once. The cap leaves room for the + 1 within an int.
    const double overdue = (UnbiasedTime::UtcNow() - timer.nextHit).TotalSeconds();
    const double lifetimes = timer.lifeTime > 0 ? overdue / timer.lifeTime : 0;
    return static_cast<int>(std::min<double>(lifetimes, INT_MAX - 1)) + 1;
}

TimeSpan QelEventManager::GetTimeRemaining(const std::string& eventName) {
    const EventInfo* timer = GetEventLifeTime(eventName);
    if (!timer) {
        QelLog::Info(UnknownTimer(eventName));
        return {};
    }
    // With a lifetime of 60 and a moment 500 seconds away, the timer restarts and about 60 is
    // returned. This also shortens a first delay that was registered longer than the lifetime.
    if ((timer->nextHit - UnbiasedTime::UtcNow()).TotalSeconds() > timer->lifeTime)
        ResetEvent(eventName);
    return timer->nextHit - UnbiasedTime::UtcNow();
}

void QelEventManager::ResetEvent(const std::string& eventName) {
    if (EventInfo* timer = GetEventLifeTime(eventName))
        timer->nextHit = UnbiasedTime::UtcNow().AddSeconds(timer->lifeTime);
    else
        QelLog::Error(UnknownTimer(eventName));
}

void QelEventManager::ResetEventTo(const std::string& eventName, float lifeTimeInSec, DateTime nextHit) {
    eventDict.insert_or_assign(eventName, EventInfo(lifeTimeInSec, nextHit));
}

void QelEventManager::NowEvent(const std::string& eventName) {
    if (EventInfo* timer = GetEventLifeTime(eventName))
        timer->nextHit = UnbiasedTime::UtcNow();
    else
        QelLog::Info(UnknownTimer(eventName));
}

void QelEventManager::ResetRegisterEvent(const std::string& eventName, float lifeTimeSeconds) {
    // Registering first makes sure that ResetEvent finds the name; for a known name it then
    // restarts with the stored lifetime.
    RegisterEvent(eventName, lifeTimeSeconds, lifeTimeSeconds);
    ResetEvent(eventName);
}

void QelEventManager::ResetRegisterEventHours(const std::string& eventName, float lifeTimeHours) {
    ResetRegisterEvent(eventName, lifeTimeHours * SECONDS_PER_HOUR);
}

} // namespace zorbel
