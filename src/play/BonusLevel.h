#pragma once

namespace zorbel {

/// The coin level that follows the first win of a double-boss level. It lasts for the app's run and is never stored.
struct BonusLevel {
    /// Set by that win, and cleared by the map when it pays the coins.
    static inline bool startBonusLevel = false;
    static inline int coinCollected = 0;
};

} // namespace zorbel
