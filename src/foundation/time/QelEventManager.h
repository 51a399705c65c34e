#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

#include <map>
#include <string>

namespace zorbel {

/// One cooldown: its length in seconds and the moment at which it is ready.
struct EventInfo {
    float lifeTime = 0;
    DateTime nextHit;
    FIELDS(lifeTime, nextHit)

    /// Ready now.
    EventInfo() : EventInfo(0.0f, 0.0f) {}
    /// Ready `initialTime` seconds from now.
    EventInfo(float initialTime, float lifeTime);
    EventInfo(float lifeTime, DateTime nextHit) : lifeTime(lifeTime), nextHit(nextHit) {}
};

/// The named cooldowns of the whole game, measured by the trusted clock and stored at each pause and at quit.
/// Registering a name that is known changes nothing.
class QelEventManager : public QelSingleton<QelEventManager> {
public:
    static constexpr const char* PP_KEY = "PPKey";

    void RegisterEvent(const std::string& eventName, float initialTimeInSeconds, float timeInSeconds);
    void RegisterEventHours(const std::string& eventName, float initialTimeInHours, float timeInHours);
    void RegisterEventDateTime(const std::string& eventName, float lifeTimeInSec, DateTime nextHit);
    bool RemoveEvents(const std::string& eventName);

    bool IsEventRegistered(const std::string& eventName) const { return eventDict.contains(eventName); }
    bool IsEventExist(const std::string& eventName) const { return IsEventRegistered(eventName); }
    /// The timer's own record, or null.
    EventInfo* GetEventLifeTime(const std::string& eventName);

    bool IsReady(const std::string& eventName, bool defaultVal) const;
    /// How many times the timer has run out, had it gone on by itself; 0 for an unknown one.
    int GetReadyCount(const std::string& eventName) const;
    /// Negative when past due. A timer that is more than one lifetime away is restarted.
    TimeSpan GetTimeRemaining(const std::string& eventName);

    void ResetEvent(const std::string& eventName);
    void ResetEventTo(const std::string& eventName, float lifeTimeInSec, DateTime nextHit);
    void NowEvent(const std::string& eventName);
    /// Restarts the timer. The lifetime counts only for a name that is new.
    void ResetRegisterEvent(const std::string& eventName, float lifeTimeSeconds);
    void ResetRegisterEventHours(const std::string& eventName, float lifeTimeHours);

    void Init() override;
    void Save() override;

private:
    std::map<std::string, EventInfo> eventDict;
};

} // namespace zorbel
