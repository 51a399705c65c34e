#pragma once

namespace zorbel {

/// The two levels of the map's mailbox that the game data reads: the level that the pre-level pop-up is for, and the
/// one that the last win unlocked, until the icon has walked there (else -1). They outlive the map's scene, and the
/// map's controller names them `QueuedLevel` and `NewUnlockedLevel`.
struct MapLevels {
    static inline int queued = 0;
    static inline int newUnlocked = -1;
};

} // namespace zorbel
