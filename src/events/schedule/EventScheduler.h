#pragma once

namespace zorbel {

/// Lets the map's timed events run one at a time, in rotation.
// TODO(events): the rotation. Until then no event gets a turn.
class EventScheduler {
public:
    static void Initialize() {}
};

} // namespace zorbel
