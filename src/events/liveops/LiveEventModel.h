#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

ENUM(LiveEvent, None, KeyRush, FeedingFrenzy, PuzzleQuest);

/// One run of a live event.
// TODO(events): its dates and targets.
struct LiveEventModel {
    LiveEvent Type = LiveEvent::None;

    // TODO(events): the start and the end of the event. Until then no event is live.
    bool IsLive() const { return false; }
};

} // namespace zorbel
