/*
 * Holds the balances of coins, lives and wheel spins, and writes each change to Prefs through a
 * Save method that also raises the matching event. Init loads the balances; the add and spend
 * methods then change the members, with analytics, sounds, toasts and reminders around them. Lives
 * are bounded by a cap that is worked out anew at each call and refill on a timer held by
 * QelEventManager. Timed unlimited life is stored as an end date and compared with UnbiasedTime.
 * Reminders and pass state come through GameDataHooks, which may be unset.
 */
#include "gamedata/inventory/ItemManager.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/storage/QelObscuredPrefs.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/widgets/QelToast.h"
#include "gamedata/GameDataHooks.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/RewardSound.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "services/analytics/QelGoogleAnalytics.h"

#include <algorithm>
#include <climits>

namespace zorbel {

COMPONENT(ItemManager);

namespace {

namespace Hits = Constants::Analytics::Currency;

constexpr int PASS_EXTRA_LIVES = 3;
constexpr float CLOCK_TIMEOUT_SECONDS = 10;
constexpr const char* SPIN_WHEEL_TIMER = "SpinWheelEvent";

constexpr float TOAST_DELAY = 1.5f;
constexpr float COIN_TOAST_SECONDS = 2.5f;
constexpr float LIFE_TOAST_SECONDS = 2;
constexpr float CAP_TOAST_SECONDS = 4;

/// A player with this many lives needs no reminder that they have refilled.
constexpr int LIVES_WITHOUT_REMINDER = 3;
constexpr double REMINDER_TOLERANCE_SECONDS = 30;
constexpr double SHORTEST_SPIN_REMINDER_SECONDS = 60;

std::string EarningKey(int level) {
    return ItemManager::PP_KEY_EARNING_BY_LEVEL + std::to_string(level);
}

// Takes the count by reference and raises a negative one to 0 in the member as well, so memory and
// storage hold the same number.
void Store(const char* key, int& count) {
    count = std::max(count, 0);
    Prefs::SetInt(key, count);
}

void Toast(const std::string& text, float seconds) {
    if (QelToast::HasInstance())
        QelToast::Instance()->Show(text, seconds);
}

// Both the general switch and the one passed in must be on. It also makes sure that the hook is
// set and returns an object, which lets callers use reminders() straight after it.
bool MayNotify(bool QelSetting::UserSetting::* kind) {
    if (!QelSetting::HasInstance() || !GameDataHooks::reminders || !GameDataHooks::reminders())
        return false;
    const auto& setting = QelSetting::Instance()->userSetting;
    return setting.notificationOn && setting.*kind;
}

void CancelNotification(std::optional<int> id) {
    InventoryReminders* const reminders = GameDataHooks::reminders ? GameDataHooks::reminders() : nullptr;
    if (id && reminders)
        reminders->CancelLocalNotification(*id);
}

} // namespace

void ItemManager::Init() {
    QelEventManager::Instance()->RegisterEvent(EVENT_LIFE_TIMER, 0, LIFE_TIMER_SEC);
    // The game never stores fewer than none of these.
    capOfLife =
        std::max(static_cast<int>(Prefs::GetLongWithin(PP_KEY_CAP_OF_LIFE, 0, INT_MAX)), AppConfig::INITIAL_LIFE_CAP);
    Gems = static_cast<int>(Prefs::GetLongWithin(PP_KEY_GEMS, 0, INT_MAX));
    Lifes = static_cast<int>(Prefs::GetLongWithin(PP_KEY_LIFES, 0, INT_MAX, CapOfLife()));
    Spins = static_cast<int>(Prefs::GetLongWithin(PP_KEY_SPINS, 0, INT_MAX));
    infiniteLifeTill = QelObscuredPrefs::GetDate(InfiniteLifeKey);
    // One missing key is enough to write all three balances. The cap is not among them;
    // IncrementCapOfLife stores it.
    if (!Prefs::HasKey(PP_KEY_GEMS) || !Prefs::HasKey(PP_KEY_LIFES) || !Prefs::HasKey(PP_KEY_SPINS))
        Save();
}

void ItemManager::Save() {
    SaveLife();
    SaveGems();
    SaveSpins();
}

// The members keep their values, so a later Save writes the balances back. Unlimited life and the
// earnings by level have keys of their own and are not deleted.
void ItemManager::DeleteKeys() {
    for (const char* key : {PP_KEY_CAP_OF_LIFE, PP_KEY_GEMS, PP_KEY_LIFES, PP_KEY_SPINS})
        Prefs::DeleteKey(key);
}

void ItemManager::ToastLater(std::string text, float seconds) {
    // The text is moved into the callback because the parameter is gone by the time the delay
    // ends. Toast looks for its instance only then.
    Tween::DelayUnbound(this, TOAST_DELAY, [text = std::move(text), seconds] { Toast(text, seconds); }).SetRealTime();
}

// Coins

void ItemManager::AddGems(int count, ReasonLabel reasonLabel) {
    const std::string reason = EnumName(reasonLabel);
    // Nothing is added for 0, so there is no analytics hit, sound, save or toast either.
    if (count == 0) {
        QelLog::Warn("Adding 0 gems for : {}", reason);
        return;
    }
    QelLog::Warn("Adding Gems: {} Reason: {}", count, reason);
    if (reasonLabel != ReasonLabel::Testing) {
        QelGoogleAnalytics::Instance()->SendEventHit(Hits::GEMS, Hits::ADD, reason, count);
        // Earnings by level count only coins granted for a known reason: Purchased and Unknown are
        // sent to analytics but not counted, and Testing is neither sent nor counted.
        if (reasonLabel != ReasonLabel::Unknown && reasonLabel != ReasonLabel::Purchased)
            SetEarningByLevel(count);
    }
    Gems = AddSaturated(Gems, count);
    PlayRewardSound(&BaseManager::SFXReward::coinAdded);
    // Saving comes before the report, so the hook gets the balance as it was clamped and stored.
    SaveGems();
    if (GameDataHooks::reportCoins)
        GameDataHooks::reportCoins(Gems);
    ToastLater(TextStrings::GetFmt(TextId::ID_ADDED_GOLD, count), COIN_TOAST_SECONDS);
}

bool ItemManager::TrySpendGems(int count, ReasonLabel reasonLabel) {
    return TrySpendGems(count, EnumName(reasonLabel));
}

bool ItemManager::TrySpendGems(int count, const std::string& reasonLabel) {
    // A price of 0 succeeds without a hit, a save or GemsSpend. BoostManager::BuyBoost relies on
    // this for a free boost.
    if (count == 0) {
        QelLog::Warn("Spending 0 gems for : {}", reasonLabel);
        return true;
    }
    if (Gems < count)
        return false;
    QelGoogleAnalytics::Instance()->SendEventHit(Hits::GEMS, Hits::SPEND, reasonLabel, count);
    Gems -= count;
    // SaveGems raises GemsChanged, so listeners hear of the new balance before GemsSpend tells
    // them the amount.
    SaveGems();
    GemsSpend.Raise(count);
    return true;
}

int ItemManager::GetEarningByLevel(int level) const {
    return static_cast<int>(Prefs::GetLongWithin(EarningKey(level), 0, INT_MAX));
}

void ItemManager::SetEarningByLevel(int value) {
    // Outside a level, the coins are credited to the highest unlocked one.
    const int level = Constants::Levels::IsGame() ? GlobalData::Level : UnlockManager::MaxLevelUnlocked();
    Prefs::SetInt(EarningKey(level), AddSaturated(GetEarningByLevel(level), value));
}

void ItemManager::SaveGems() {
    Store(PP_KEY_GEMS, Gems);
    // Coins are flushed at once, unlike lives and spins, so a payment is written out before the
    // caller hands over what it bought.
    Prefs::Flush();
    GemsChanged.Raise();
}

// Lives

int ItemManager::CapOfLife() {
    // A stored base of 5 gives 6, then 7 with the remote increase and 10 with a live pass. As
    // nothing but the base is stored, the cap drops as soon as the pass ends.
    return capOfLife + 1 + (QelFireConfig::MAX_LIFE_INCREASE_NEW() ? 1 : 0) + PassPurchaseLives();
}

int ItemManager::PassPurchaseLives() {
    return GameDataHooks::isPassBoughtAndLive && GameDataHooks::isPassBoughtAndLive() ? PASS_EXTRA_LIVES : 0;
}

void ItemManager::AddLife(int num, bool resetTimer, bool toast) {
    QelLog::Warn("Adding life : {}", num);
    // Lives above the cap are lost: with 7 of 8, adding 3 gives 8.
    Lifes = std::min(Lifes + num, CapOfLife());
    if (resetTimer)
        QelEventManager::Instance()->ResetRegisterEvent(EVENT_LIFE_TIMER, LIFE_TIMER_SEC);
    if (toast)
        ToastLater(TextStrings::GetFmt(TextId::ID_ADDED_LIFE, num), LIFE_TOAST_SECONDS);
    SaveLife();
    SetLifeFullNotification();
}

void ItemManager::SpendLife(int count) {
    if (HasInfiniteLife())
        return;
    if (Lifes < count) {
        QelLog::Error("Cannot spend life,no life");
        return;
    }
    // Only a spend from full lives starts the timer afresh; below that, the countdown to the next
    // life is already running and must go on. The test has to precede the subtraction, after which
    // the lives would no longer be full.
    if (IsLifeFull())
        QelEventManager::Instance()->ResetRegisterEvent(EVENT_LIFE_TIMER, LIFE_TIMER_SEC);
    Lifes -= count;
    SaveLife();
    SetLifeFullNotification();
}

void ItemManager::FullLife() {
    PlayRewardSound(&BaseManager::SFXReward::fullLife);
    Lifes = CapOfLife();
    SaveLife();
    SetLifeFullNotification();
}

// Reading can also write: when the cap has fallen, for instance because a pass ended, the surplus
// is cut here. The member is lowered before SaveLife raises LifeChanged, so a listener that calls
// back finds it already within the cap.
int ItemManager::GetLife() {
    if (Lifes > CapOfLife()) {
        Lifes = CapOfLife();
        SaveLife();
    }
    return Lifes;
}

bool ItemManager::IsLifeFull() const {
    return Lifes == CapOfLife();
}

TimeSpan ItemManager::GetTimeToFullLife() const {
    if (IsLifeFull())
        return TimeSpan::Zero();
    // The next life takes what is left on the timer and each one after it a full interval. With 5
    // of 8 lives, that is the remaining time plus two intervals. The lower bound of 0 covers lives
    // above the cap.
    const int livesAfterTheNext = std::max(CapOfLife() - Lifes - 1, 0);
    return QelEventManager::Instance()->GetTimeRemaining(EVENT_LIFE_TIMER) +
           TimeSpan::FromSeconds(static_cast<double>(livesAfterTheNext) * LIFE_TIMER_SEC);
}

void ItemManager::IncrementCapOfLife(int count, bool showToast) {
    if (showToast)
        Toast(TextStrings::GetFmt(TextId::ID_ADDED_LIFE, count), CAP_TOAST_SECONDS);
    capOfLife += count;
    Prefs::SetInt(PP_KEY_CAP_OF_LIFE, capOfLife);
}

void ItemManager::FirebaseCapOfLife(bool toAdd) {
    // The stored flag makes repeated calls harmless: a second call with true changes nothing, and
    // a later false takes the one life off the cap again.
    if (Prefs::GetBool(PP_KEY_FIRE_LIFE_ADDED) == toAdd)
        return;
    IncrementCapOfLife(toAdd ? 1 : -1);
    Prefs::SetBool(PP_KEY_FIRE_LIFE_ADDED, toAdd);
}

void ItemManager::SaveLife() {
    Store(PP_KEY_LIFES, Lifes);
    LifeChanged.Raise();
}

bool ItemManager::HasInfiniteLife() const {
    return infiniteLifeTill > UtcNow();
}

void ItemManager::SetInfinite(float minutes) {
    const DateTime now = UtcNow();
    // Time still running is extended: 20 minutes left plus 60 gives 80. The limit below is counted
    // from now, so repeated grants cannot pile up beyond it.
    const DateTime extended = std::max(infiniteLifeTill, now).AddMinutes(minutes);
    infiniteLifeTill = std::min(extended, now.AddHours(MAX_INFINITE_LIFE_HOURS));
    // The new end is already in the member at this point, so listeners to LifeChanged find
    // HasInfiniteLife up to date.
    FullLife();
    QelObscuredPrefs::SetDate(InfiniteLifeKey, infiniteLifeTill);
}

TimeSpan ItemManager::GetInfiniteTimeRemaining() const {
    return infiniteLifeTill - UtcNow();
}

void ItemManager::SetLifeFullNotification() {
    if (Lifes >= LIVES_WITHOUT_REMINDER) {
        CancelLifeNotification();
        return;
    }
    const float seconds = static_cast<float>(CapOfLife() - Lifes) * LIFE_TIMER_SEC;
    const DateTime fullTime = Clock::Now().AddSeconds(seconds);
    // An expected time that moves by less than the tolerance keeps the existing reminder: a shift
    // of 10 seconds does nothing, one of 40 replaces it.
    if ((fullTime - lastFullTime).Duration().TotalSeconds() < REMINDER_TOLERANCE_SECONDS)
        return;
    // Cancelling resets lastFullTime, so the new time must be set after it.
    CancelLifeNotification();
    lastFullTime = fullTime;
    if (MayNotify(&QelSetting::UserSetting::lifeNotificationOn))
        lifeNotificationId = GameDataHooks::reminders()->ScheduleFullLife(static_cast<int>(seconds));
}

void ItemManager::CancelLifeNotification() {
    CancelNotification(lifeNotificationId);
    // A time so far back is outside the tolerance of any real one, so the next call schedules
    // again.
    lastFullTime = DateTime::MinValue();
}

// Spins

void ItemManager::AddSpin(int count, bool resetNotification) {
    QelLog::Warn("Adding Spin: {}", count);
    // Spins do not pile up: a grant is accepted only when none is held.
    if (Spins >= 1) {
        QelLog::Warn(" Rejecting spin: I already have spin and you are adding again");
        return;
    }
    Spins += count;
    SaveSpins();
    PlayRewardSound(&BaseManager::SFXReward::fullLife);
    if (resetNotification)
        ScheduleSpinWheelNotification();
}

void ItemManager::SpendSpin(int count) {
    if (Spins < count) {
        QelLog::Error("Cannot spend spins. Spending {} spins out of {}", count, Spins);
        return;
    }
    Spins -= count;
    SaveSpins();
}

void ItemManager::ScheduleSpinWheelNotification() {
    const double seconds = QelEventManager::Instance()->GetTimeRemaining(SPIN_WHEEL_TIMER).TotalSeconds();
    // With less than a minute to go, no new reminder is made and an earlier one is left in place.
    if (seconds < SHORTEST_SPIN_REMINDER_SECONDS)
        return;
    CancelNotification(spinNotificationId);
    if (MayNotify(&QelSetting::UserSetting::spinNotificationOn))
        spinNotificationId = GameDataHooks::reminders()->ScheduleSpinWheel(static_cast<int>(seconds));
}

void ItemManager::SaveSpins() {
    Store(PP_KEY_SPINS, Spins);
    SpinsChanged.Raise();
}

// The trusted clock

DateTime ItemManager::UtcNow() const {
    return UnbiasedTime::UtcNow();
}

bool ItemManager::IsUnbiasedTimeReady() const {
    const auto clock = UnbiasedTime::Instance();
    // Network time counts at once, while local time is accepted only after the wait for the
    // network has run out.
    return clock->IsNetworkTimeUpdated() || (clock->IsLocalTimeUpdated() && clock->IsTimeout(CLOCK_TIMEOUT_SECONDS));
}

bool ItemManager::CanRewardLives() const {
    const auto clock = UnbiasedTime::Instance();
    // More lenient than IsUnbiasedTimeReady: local time is enough without waiting, and so is the
    // timeout by itself.
    return clock->IsNetworkTimeUpdated() || clock->IsLocalTimeUpdated() || clock->IsTimeout(CLOCK_TIMEOUT_SECONDS);
}

bool ItemManager::CanRewardQuest() const {
    // The strictest of the three: without network time there is no quest reward, however long the
    // wait.
    return UnbiasedTime::Instance()->IsNetworkTimeUpdated();
}

} // namespace zorbel
