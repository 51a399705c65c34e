#pragma once

namespace zorbel {

/// Lets the short events take turns, with a rest between them.
// TODO(events): the rotation. Until then no event gets a turn.
class ShortEventSchedular {
public:
    static void Initialize() {}
};

} // namespace zorbel
