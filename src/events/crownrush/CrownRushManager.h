#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"

#include <vector>

namespace zorbel {

/// The crown rush: each win in a row of the highest open level raises a streak of up to three crowns, and the next
/// play of that level starts with one boost for each crown, dropped by a bird. A loss, a quit or a restart there takes
/// the crowns away. It has no timer: it is live while the remote switch is on, the player is past level 54, and the
/// level about to be played is the highest open one.
class CrownRushManager : public QelSingleton<CrownRushManager> {
public:
    static constexpr int MAX_STREAK = 3;
    static constexpr int UNLOCK_LEVEL = 55;
    static constexpr const char* PP_KEY_CURRENT_STREAK = "CrownRushManager.PP_KEY_CURRENT_STREAK";
    static constexpr const char* PP_KEY_INTRO_SHOWN = "CrownRushManager.PP_KEY_INTRO_SHOWN";

    int CrownRushCurrentStreak = 0;
    bool IsCrownRushIntroShown = false;
    /// Raised, or taken away, since the map last showed the crowns.
    bool IsStreakChanged = false;
    bool IsStreakReset = false;
    int OldCrownRushStreak = 0;

    static bool IsCrownRushAvailable();
    bool IsUnlocked() const;
    bool IsLive() const;
    /// The streak, or -1 while the event is not live.
    int GetCurrentCrownLevel() const;
    bool IsStreakAvailable() const;
    /// The boosts that the highest level starts with: one more for each crown.
    std::vector<BoostType> GetBoostForCurrentLevel() const;

    int GetCrowns() const { return CrownRushCurrentStreak; }
    bool IsIntroShown() const { return IsCrownRushIntroShown; }
    bool IsStreatResetToZero() const { return IsStreakReset; }
    void SetIntroShown(bool shown);

    /// Whether the map has news of the crowns: the introduction, a crown won, or the crowns lost.
    bool CanShowCrownRushInfo() const;
    void PopUpShownForStreakChange();

    /// A win of the highest level: one crown more, stored at once.
    void CrownRushLevelUP();
    /// The crowns are lost. Stored with the next save.
    void Reset();

    void Init() override;
    void Save() override;
};

} // namespace zorbel
