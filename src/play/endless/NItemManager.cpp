/*
 * Keeps the ticket and key counts in static fields, readable without an instance, and mirrors them
 * to `Prefs`. `Initialize` has to run before the counts are used, since it loads them. A change is
 * clamped to at least 0 as it is saved, and saving the ticket also raises `TicketChanged`.
 * Spending the last ticket schedules a reminder for the end of the remaining wait.
 */
#include "play/endless/NItemManager.h"

#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/config/AppConfig.h"
#include "platform/storage/Prefs.h"
#include "play/endless/NeverlandManager.h"
#include "services/notifications/LocalNotifications.h"

#include <algorithm>
#include <climits>

namespace zorbel {

COMPONENT(NItemManager);

namespace {

/// A shorter wait is not worth a reminder.
constexpr double MIN_NOTIFICATION_SECONDS = 60;

int& KeyStore(bool isSilverKey) {
    return isSilverKey ? NItemManager::SilverKey : NItemManager::GoldKey;
}

bool WantsTicketNotification() {
    if (!QelSetting::HasInstance() || !LocalNotifications::HasInstance())
        return false;
    const auto& settings = QelSetting::Instance()->userSetting;
    return settings.notificationOn && settings.bonusLevelNotificationOn;
}

} // namespace

int NItemManager::ChestCost(bool isSilverKey) {
    return isSilverKey ? AppConfig::NEVERLAND_KEY_TO_OPEN_SILVER() : AppConfig::NEVERLAND_KEY_TO_OPEN_GOLD();
}

void NItemManager::Initialize() {
    // One missing entry resets all three: without a stored gold count, the player starts with 1
    // ticket and no keys of either kind.
    if (!Prefs::HasKey(PP_KEY_TICKET) || !Prefs::HasKey(PP_KEY_SILVER) || !Prefs::HasKey(PP_KEY_GOLD)) {
        Ticket = 1;
        SilverKey = GoldKey = 0;
        SaveKeys();
        SaveTicket();
    }
    Ticket = static_cast<int>(Prefs::GetLongWithin(PP_KEY_TICKET, 0, INT_MAX));
    SilverKey = static_cast<int>(Prefs::GetLongWithin(PP_KEY_SILVER, 0, INT_MAX));
    GoldKey = static_cast<int>(Prefs::GetLongWithin(PP_KEY_GOLD, 0, INT_MAX));
}

void NItemManager::AddTicket(int count, bool resetNotification) {
    QelLog::Warn("Adding Ticket : {}", count);
    if (Ticket > 0) {
        QelLog::Warn(" Rejecting Ticket: I already have Ticket and you are adding again");
        return;
    }
    Ticket += count;
    SaveTicket();
    if (resetNotification)
        SetTicketRefilNotification();
}

void NItemManager::SpendTicket(int count) {
    if (Ticket < count) {
        QelLog::Error("No Ticket");
        return;
    }
    Ticket -= count;
    SaveTicket();
    // Has to follow the subtraction, because it does nothing while a ticket is left.
    SetTicketRefilNotification();
}

void NItemManager::AddKeys(int count, bool isSilverKey) {
    QelLog::Warn("Adding Key: {}", count);
    // The sum stops at the price of one chest: at a price of 10, 9 stored keys plus 3 make 10.
    KeyStore(isSilverKey) = std::min(StoredKeys(isSilverKey) + count, ChestCost(isSilverKey));
    SaveKeys();
}

bool NItemManager::TrySpendKeys(int count, bool isSilverKey) {
    if (StoredKeys(isSilverKey) < count)
        return false;
    // Emptied rather than reduced, so a second payment right after the first fails. The loop in
    // `NRewardManager::Show` relies on this to end.
    KeyStore(isSilverKey) = 0;
    SaveKeys();
    return true;
}

void NItemManager::SaveKeys() {
    SilverKey = std::max(SilverKey, 0);
    GoldKey = std::max(GoldKey, 0);
    Prefs::SetInt(PP_KEY_SILVER, SilverKey);
    Prefs::SetInt(PP_KEY_GOLD, GoldKey);
}

void NItemManager::SaveTicket() {
    Ticket = std::max(Ticket, 0);
    Prefs::SetInt(PP_KEY_TICKET, Ticket);
    TicketChanged.Raise();
}

void NItemManager::SetTicketRefilNotification() {
    if (Ticket > 0)
        return;
    const double seconds = NeverlandManager::Instance()->GetRemainingTime().TotalSeconds();
    if (seconds < MIN_NOTIFICATION_SECONDS)
        return;
    // The old reminder goes before its id is overwritten, and it goes even if the player has since
    // turned reminders off. The early returns above leave it in place.
    CancelTicketNotification();
    QelLog::Info("Settng notifications");
    if (WantsTicketNotification())
        notificationId = LocalNotifications::Instance()->ScheduleNeverlandTicket(static_cast<int>(seconds));
}

void NItemManager::CancelTicketNotification() {
    if (notificationId)
        LocalNotifications::Instance()->CancelLocalNotification(*notificationId);
    notificationId.reset();
}

DateTime NItemManager::UtcNow() {
    return UnbiasedTime::UtcNow();
}

} // namespace zorbel
