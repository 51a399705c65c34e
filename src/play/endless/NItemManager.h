#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"

#include <optional>

namespace zorbel {

/// The endless mode's ticket and keys. Each is stored as soon as it changes.
class NItemManager : public QelSingleton<NItemManager> {
public:
    static constexpr const char* PP_KEY_TICKET = "Tickets";
    static constexpr const char* PP_KEY_SILVER = "Silver";
    static constexpr const char* PP_KEY_GOLD = "Gold";

    static inline int Ticket = 0;
    static inline int SilverKey = 0;
    static inline int GoldKey = 0;
    static inline Event<> TicketChanged;

    /// The keys that a chest costs, which is also the most that can be stored.
    static int ChestCost(bool isSilverKey);
    static int StoredKeys(bool isSilverKey) { return isSilverKey ? SilverKey : GoldKey; }

    /// Loads the counts. A new player gets a ticket.
    void Initialize();
    /// Refused while a ticket is held.
    void AddTicket(int count, bool resetNotification);
    void SpendTicket(int count);
    void AddKeys(int count, bool isSilverKey);
    /// Takes all the keys of that kind, if there are at least `count`.
    bool TrySpendKeys(int count, bool isSilverKey);
    void SaveKeys();
    void SaveTicket();
    void SetTicketRefilNotification();
    void CancelTicketNotification();
    static DateTime UtcNow();

private:
    std::optional<int> notificationId;
};

} // namespace zorbel
