#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"

namespace zorbel {

ENUM(LiveEvent, None, KeyRush, FeedingFrenzy, PuzzleQuest);

/// One run of a live event, on the device's own clock.
struct LiveEventModel {
    LiveEvent Type = LiveEvent::None;
    /// Both exclusive: the event is live strictly between them.
    DateTime StartTime, EndTime;
    bool IsIntroShown = false;
    bool IsEventEndNotified = false;
    FIELDS(Type, StartTime, EndTime, IsIntroShown, IsEventEndNotified)

    LiveEventModel() = default;
    /// Starts now, for so many hours.
    LiveEventModel(LiveEvent type, float durationHours);

    bool IsLive() const;
};

} // namespace zorbel
