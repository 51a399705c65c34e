#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"

#include <string>

namespace zorbel {

/// Carries the endless mode from scene to scene: the timer that refills its one ticket, the other ways to get one, and
/// the start of a run.
class NeverlandManager : public QelSingleton<NeverlandManager> {
public:
    static constexpr const char* EVENT_KEY = "Neverland.PlayTimeRemaining";
    static constexpr const char* PP_NEVERLAND_UPDATE = "Neverland.Update";

    /// The keys of the last run that the pre-roll has yet to fly into its bars.
    int SilverKeyCollected = 0, GoldKeyCollected = 0;
    /// A run was started since the map was last shown.
    bool NeverlandPlayed = false;
    /// Chests are opening by themselves.
    bool IsAnyTreasueAvailable = false;

    /// Whether a ticket is held.
    bool IsAvailable() const;
    /// Until the next free ticket.
    TimeSpan GetRemainingTime() const;
    std::string GetRemainingTimeString() const;
    void ResetEventTime();
    /// Does nothing without a ticket. `reset` restarts the ticket timer either way.
    void StartNeverland(bool reset);
    /// Neither charges anything, nor calls back, while a ticket is held.
    void PurchaseTicketByGems(int price, Action callback);
    void PurchaseTicketByAd(Action callback);
    /// Starts opening the chests that the keys pay for; false if there is none.
    bool AwardPendingGifts();
    /// Despite its name, true once they are all open.
    bool IsAnyTreasureChestLeft() const { return !IsAnyTreasueAvailable; }

    void Init() override;
    void RefreshPause() override { Init(); }

private:
    void OnFrame() override;

    void RefillIfDue();
};

} // namespace zorbel
