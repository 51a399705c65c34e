#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/core/DateTime.h"
#include "platform/services/NetworkTime.h"

#include <cstdint>
#include <optional>

namespace zorbel {

/// The clock of every game timer: the device's time less the amount by which it is wrong, so that setting the device's
/// clock moves no life, cooldown or reward. The amount comes from a time server when one answers, and otherwise from
/// what the device itself has noticed. Each query's outcome also tells QelReachability whether the game is online.
class UnbiasedTime : public QelUpdater {
public:
    static Ref<UnbiasedTime> Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    /// Both make the clock if there is none.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// Whether that source has answered since the session began.
    bool IsNetworkTimeUpdated() const { return isNetworkTimeUpdated; }
    bool IsLocalTimeUpdated() const { return isLocalTimeUpdated; }
    /// More than that many seconds of game time have passed since the session began.
    bool IsTimeout(float timeout) const;

    /// Queries the server now, from the first rung of the retry ladder.
    void UpdateNetworkTimeOffsetReset();
    /// Asks the device for its own offset again.
    void UpdateTimeOffset();

    void OnNetworkTimeUpdateSuccess();
    void OnNetworkTimeUpdateFailure();

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    double CurrentOffset();
    void FollowDeviceClock();
    void StartSession();
    void StartQuery();
    void FinishQuery(const NetworkTime::Reply& reply);
    int ScheduleQuery(int seconds);
    void Stop();

    static inline Ref<UnbiasedTime> instance;
    /// Managers that save after the clock has quit still get the same time.
    static inline std::optional<double> offsetAtQuit;

    /// Both are the device's time minus true time, in seconds.
    std::int64_t timeOffset = 0;
    std::optional<double> ntpTimeOffset;
    /// When the device started, by its clock as that was set when the offsets were last right.
    std::optional<DateTime> bootTime;

    bool isDuplicate = false;
    bool isNetworkTimeUpdated = false;
    bool isLocalTimeUpdated = false;
    std::optional<double> startDetectionTime;

    bool isUpdating = false;
    /// Tells the running query's reply from that of an abandoned one.
    int queryNumber = 0;
    int retryCount = 0;
    std::optional<int> tweenId;
    std::optional<int> tweenIdForNetworkUpdateSuccess;
};

} // namespace zorbel
