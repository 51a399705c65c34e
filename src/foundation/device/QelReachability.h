#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/net/Network.h"
#include "platform/scene/Event.h"

#include <optional>

namespace zorbel {

/// The game's one answer to whether the internet can be reached. It probes nothing itself: the trusted clock and the
/// hit analytics report how their requests went, and its tick turns a change into an event.
class QelReachability : public QelSingletonUpdater<QelReachability> {
public:
    enum class InternetStatus { Pending, Offline, Online };

    static inline Event<> InternetAvailable;
    static inline Event<> InternetNotAvailable;

    /// Both are false until the first report.
    bool IsReachable() const { return status == InternetStatus::Online; }
    bool IsOffline() const { return status == InternetStatus::Offline; }
    /// Whether the device has a connection of any kind.
    bool IsNetworkConnected() const;
    /// No connection, and offline for longer than that.
    bool IsAirplaneMode(float seconds) const;

    void InternetResponse(bool success);

protected:
    void OnCreate() override;
    void QelUpdate() override;

private:
    void AnnounceStatus();
    double GetOfflineSeconds() const;

    InternetStatus status = InternetStatus::Pending;
    InternetStatus previousStatus = InternetStatus::Pending;
    std::optional<DateTime> offlineTime;
    NetworkKind deviceReachability = NetworkKind::None;
};

} // namespace zorbel
