/*
 * Turns reports of request results into online and offline events. InternetResponse only records
 * the status, and the next tick compares it with the previous one and announces a change. The tick
 * also resets the network time offset when the kind of connection changes.
 */
#include "foundation/device/QelReachability.h"

#include "foundation/time/UnbiasedTime.h"
#include "platform/core/Clock.h"
#include "platform/services/HitClient.h"

#include <utility>

namespace zorbel {

COMPONENT(QelReachability);

void QelReachability::OnCreate() {
    QelSingletonUpdater::OnCreate();
    // A second copy is about to be destroyed and must not listen for reports.
    if (IsMe())
        HitClient::Get().networkChecked.Add(this, &QelReachability::InternetResponse);
}

bool QelReachability::IsNetworkConnected() const {
    return Network::Kind() != NetworkKind::None;
}

bool QelReachability::IsAirplaneMode(float seconds) const {
    return !IsNetworkConnected() && IsOffline() && GetOfflineSeconds() > seconds;
}

void QelReachability::InternetResponse(bool success) {
    status = success ? InternetStatus::Online : InternetStatus::Offline;
}

void QelReachability::QelUpdate() {
    // Only the status at the tick counts: going offline and back online between two ticks raises
    // nothing.
    if (std::exchange(previousStatus, status) != status)
        AnnounceStatus();
    // The stored kind starts as None, so a first tick with a connection counts as a change too.
    if (std::exchange(deviceReachability, Network::Kind()) != Network::Kind())
        UnbiasedTime::Instance()->UpdateNetworkTimeOffsetReset();
}

void QelReachability::AnnounceStatus() {
    if (IsOffline()) {
        InternetNotAvailable.Raise();
        offlineTime = Clock::UtcNow();
    } else if (IsReachable()) {
        InternetAvailable.Raise();
    }
}

double QelReachability::GetOfflineSeconds() const {
    return offlineTime ? (Clock::UtcNow() - *offlineTime).TotalSeconds() : 0;
}

} // namespace zorbel
