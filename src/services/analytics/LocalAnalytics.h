#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

#include <cstdint>
#include <string>

namespace zorbel {

/// The device's own usage statistics, from which features decide what to offer: sessions, days, play time and money
/// spent. Nothing of it is sent anywhere. A resume soon after a pause continues the session.
class LocalAnalytics : public QelSingleton<LocalAnalytics> {
public:
    struct Data {
        std::int64_t NumUniqueDays = 0;
        /// A session is counted at its first pause or at quit.
        std::int64_t SessionCount = 0;
        double TotalPlayTimeMin = 0;
        /// Whole US dollars spent.
        std::int64_t TierValue = 0;
        DateTime InstallationDate;
        std::int64_t MaxLevelPlayed = 0;
        std::int64_t NumTimesLevelPlayed = 0;
        int LevelsConfigVersion = 0;
        std::int64_t NumCustomEvents = 0;
        DateTime LastPurchasedDate;
        FIELDS(NumUniqueDays, SessionCount, TotalPlayTimeMin, TierValue, InstallationDate, MaxLevelPlayed,
               NumTimesLevelPlayed, LevelsConfigVersion, NumCustomEvents, LastPurchasedDate)

        std::string ToJson() const;
    };

    static constexpr float CONTINUED_SESSION_SEC = 200;

    /// Whether the last resume continued the session. It is settled before any manager's `RefreshPause` runs.
    bool IsContinuedSession = false;

    static bool HasData() { return HasInstance(); }
    Data& LocalData() { return data; }

    void ReportLevelPlay(int level);
    bool IsRewardedVideoSeen() const;
    void SetIsRewardedVideoSeen(bool seen);
    /// Adds the record of an earlier installation to this one.
    void RetrievedFromCloud(const Data& cloud);

    std::int64_t GetDollarsInAppPurchase() const { return data.TierValue; }
    std::int64_t GetAppSessionCount() const { return data.SessionCount; }
    bool IsFirstSession() const { return data.SessionCount == 0; }
    /// In minutes.
    double GetTotalTimePlayed() const { return data.TotalPlayTimeMin; }
    float GetAverageSessionTime() const;
    double GetTotalDaysPlayed() const { return static_cast<double>(data.NumUniqueDays); }
    std::int64_t GetNumTimesLevelPlayed() const { return data.NumTimesLevelPlayed; }
    std::int64_t GetNumCustomEvents() const { return data.NumCustomEvents; }

    /// Whether the very first start was less than so many seconds ago.
    bool IsNewFreshUser(float maxTime) const;
    DateTime GetFirstSessionTime() const;
    /// Since the start of the previous run.
    TimeSpan GetTimeSinceLastSession() const;
    DateTime GetLastSessionCloseTime() const { return lastSessionTimeClose; }
    float GetSessionPlayTimeInSeconds() const;
    float GetSessionPlayTimeFromLastResumeInSeconds() const;
    /// Real time in the foreground.
    float GetSessionPlayTimeInRealtimeSeconds() const;

    /// The level if the map has it, else 0.
    static std::int64_t ValidateLevel(std::int64_t level);
    static DateTime GetNowTime();

    void Init() override;
    void Save() override;

private:
    void OnPausing(bool paused);
    void LoadRecord();

    Data data;
    bool sessionCounted = false;
    /// Game time up to which play has been added to the record.
    double recordedTime = 0;
    /// Game time at the last resume.
    double startTime = 0;
    double origStartTime = 0;
    double origStartTimeExcludingBgTime = 0;
    /// Real time at the last pause.
    double exitTime = 0;
    DateTime lastSessionTimeStart;
    DateTime lastSessionTimeClose;
};

} // namespace zorbel
