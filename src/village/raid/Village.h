#pragma once

namespace zorbel {

/// A village of four landmarks, the player's or a generated one.
// TODO(village): the landmarks and the shield. Until then nothing is built.
struct Village {
    /// The currency of the village game.
    int gem = 0;

    /// The sum of the landmarks' stages.
    int VillageLevel() const { return 0; }
    void AddGems(int count) { gem += count; }
};

} // namespace zorbel
