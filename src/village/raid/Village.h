#pragma once

namespace zorbel {

/// A village of four landmarks, the player's or a generated one.
struct Village {
    // TODO(village): the landmarks, gems and shield. Until then nothing is built.
    /// The sum of the landmarks' stages.
    int VillageLevel() const { return 0; }
};

} // namespace zorbel
