/*
 * Stamps an event's start and end, and judges whether it is live, by the one clock behind
 * LiveOpsManager::Now.
 */
#include "events/liveops/LiveEventModel.h"

#include "events/liveops/LiveOpsManager.h"

namespace zorbel {

// EndTime is computed from StartTime, so StartTime must stay declared before it.
LiveEventModel::LiveEventModel(LiveEvent type, float durationHours)
    : Type(type), StartTime(LiveOpsManager::Now()), EndTime(StartTime.AddHours(durationHours)) {}

bool LiveEventModel::IsLive() const {
    const DateTime now = LiveOpsManager::Now();
    return now < EndTime && now > StartTime && Type != LiveEvent::None;
}

} // namespace zorbel
