#pragma once

#include "foundation/QelSingleton.h"

#include <optional>

namespace zorbel {

/// The map's five panels and its HUD.
// TODO(shell): the panels.
class MapUI : public QelSingletonScene<MapUI> {
public:
    MEMBER_ENUM(Screen, STORE, RAID, MAP, NEVERLAND, TOURNEY);

    static inline Event<Screen> OnScreenChange;
    /// The panel that opens first, when a notification asks for one.
    static inline std::optional<int> OverrideScreenId;

    static bool IsMapUIActive() { return true; }
    static bool IsRaidUIActive() { return false; }
    static bool IsNeverlandUIActive() { return false; }
    void OpenCoinPurchasePanel() {}
};

} // namespace zorbel
