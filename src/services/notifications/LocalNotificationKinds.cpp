// Every kind of notification: its texts, emoji, form, large icon and what a tap opens.
#include "accounts/Communicator.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "accounts/social/FacebookManager.h"
#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/device/QelIdentifiers.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/NotificationChance.h"
#include "village/raid/RaidManager.h"

#include <algorithm>
#include <climits>

namespace zorbel {
namespace {

constexpr const char* TROPHY = "🏆";
constexpr const char* PARTY = "🥳";
constexpr const char* SPARKLING_HEART = "💖";
constexpr const char* BLUE_HEART = "💙";
constexpr const char* FERRIS_WHEEL = "🎡";
constexpr const char* JOKER = "🃏";
constexpr const char* RACCOON = "🦝";
constexpr const char* GORILLA = "🦍";
constexpr const char* WOLF = "🐺";
constexpr const char* FLAG = "🚩";
constexpr const char* SNOWFLAKE = "❄";
constexpr const char* SNOWMAN = "☃";
constexpr const char* MONEY_BAG = "💰";
constexpr const char* STAR = "⭐";
constexpr const char* WARNING_SIGN = "\uE252";

// Upper limit on the row of hearts in ScheduleFullLife: a life cap of 5 shows 5 hearts, a cap of
// 20 shows 11.
constexpr int MOST_HEARTS = 11;
// The star duel methods compare with <=, so 1799 seconds is still refused and 1800, half an hour,
// is the first delay that is accepted.
constexpr int STAR_DUEL_SHORTEST_DELAY = 1799;
// Five hours, counted from the moment the raid notification is scheduled.
constexpr int RAID_DELAY_SECONDS = 18000;
constexpr float EVENT_PICTURE_WEIGHT = 50;
constexpr float MISS_YOU_PICTURE_WEIGHT = 60;
// Counted from 0, so it means the seventh miss-you text.
constexpr int CRYING_BANNER_INDEX = 6;
// Days, hours, minutes, seconds: the six extra hours make the first delay 5 * 86400 + 21600 =
// 453600 seconds. The tester's method takes its id suffixes from the same list.
constexpr std::array DEAD_USER_DELAYS{TimeSpan(5, 6, 0, 0), TimeSpan(10, 6, 0, 0), TimeSpan(30, 6, 0, 0)};

std::string Framed(const char* emoji, const std::string& text) {
    return std::string(emoji) + " " + text + " " + emoji;
}

// Takes the std::string that ValidateEmoji returns; the constants above go to the overload for
// plain character pointers.
std::string Framed(const std::string& emoji, const std::string& text) {
    return emoji + " " + text + " " + emoji;
}

std::string Joined(const std::string& text, const char* emoji) {
    return text + " " + emoji;
}

// Used for log lines only; the schedule itself works with the delay in seconds.
std::string LocalTimeIn(double seconds) {
    return QelExtensions::ToQelString(Clock::Now().AddSeconds(seconds));
}

} // namespace

// Lets through just two emoji, each only above a certain system version: the raccoon above 27, the
// gorilla above 23. Whatever else is passed in is replaced, by the joker below version 19 and by
// the wolf from 19 on. On version 25 the gorilla stays and the raccoon becomes the wolf.
std::string LocalNotifications::ValidateEmoji(const std::string& emoji) {
    // With no QelIdentifiers instance the version counts as 0, which leads to the joker.
    const int api = QelIdentifiers::HasInstance() ? QelIdentifiers::Instance()->GetOsVersion() : 0;
    if ((emoji == RACCOON && api > 27) || (emoji == GORILLA && api > 23))
        return emoji;
    return api < 19 ? JOKER : WOLF;
}

// Adds a row of hearts, one for each life the player can hold up to MOST_HEARTS, and a coin toss
// puts it before or after the text. The test here is for Android itself, where the other kinds ask
// CanAddEmoji. No inGameAction is set, so the message keeps the one it was built with.
int LocalNotifications::ScheduleFullLife(int seconds) {
    std::string title = TextStrings::Get(TextId::ID_LIFE_FULL);
    std::string message = TextStrings::Get(TextId::ID_LIFE_FULL_NOTIFICATION);
    if (Device::IsAndroid()) {
        title = Framed(SPARKLING_HEART, title);
        std::string hearts;
        for (int i = 0; i < std::min(ItemManager::CapOfLife(), MOST_HEARTS); ++i)
            hearts += BLUE_HEART;
        message = NotificationChance::Coin() ? hearts + " " + message : message + " " + hearts;
    }
    LocalNotificationMessage built = GetTextNotificationMessage(true, seconds, title, message);
    built.BigIconName = "life";
    return Schedule(std::move(built));
}

int LocalNotifications::ScheduleSpinWheel(int seconds) {
    std::string title = TextStrings::Get(TextId::ID_SPIN_WHEEL_READY);
    std::string message = TextStrings::Get(TextId::ID_SPIN_WHEEL_NOTIFICATION);
    if (CanAddEmoji()) {
        title = Framed(FERRIS_WHEEL, title);
        message = Joined(message, JOKER);
    }
    LocalNotificationMessage built = GetTextNotificationMessage(true, seconds, title, message);
    built.BigIconName = "spinwheel";
    // Set on the finished message, since the builder takes no action. It has to happen before
    // Schedule, which is given the message by move.
    built.inGameAction = NotificationClickAction::StorePanel;
    return Schedule(std::move(built));
}

// The caller gives only the level; the delay is BOSS_NOTIFICATION_TIME for all three boss kinds.
// The level is put after the localized text with a space, so the translations must read well with
// a number at the end.
int LocalNotifications::ScheduleMinionNotification(int level) {
    std::string title = Communicator::GetBossNotificationTitle("MINION_BOSS");
    std::string message = Communicator::GetBossNotificationMsg("MINION_BOSS") + " " + std::to_string(level);
    if (CanAddEmoji()) {
        title = Framed(ValidateEmoji(RACCOON), title);
        message = Joined(message, SNOWFLAKE);
    }
    QelLog::Warn("Scheduling Boss Notification at: {}", LocalTimeIn(BOSS_NOTIFICATION_TIME));
    LocalNotificationMessage built = GetTextNotificationMessage(true, BOSS_NOTIFICATION_TIME, title, message);
    built.BigIconName = "minion";
    return Schedule(std::move(built));
}

int LocalNotifications::ScheduleMiniBossNotification(int level) {
    std::string title = Communicator::GetBossNotificationTitle("MINI_BOSS");
    std::string message = Communicator::GetBossNotificationMsg("MINI_BOSS") + " " + std::to_string(level);
    if (CanAddEmoji()) {
        // The wolf needs no ValidateEmoji, being itself what that method falls back to from
        // version 19 on.
        title = Framed(WOLF, title);
        message = Joined(message, SNOWMAN);
    }
    QelLog::Warn("Scheduling Boss Notification at: {}", LocalTimeIn(BOSS_NOTIFICATION_TIME));
    LocalNotificationMessage built = GetTextNotificationMessage(true, BOSS_NOTIFICATION_TIME, title, message);
    built.BigIconName = "miniboss";
    return Schedule(std::move(built));
}

int LocalNotifications::ScheduleBossNotification(int level) {
    std::string title = Communicator::GetBossNotificationTitle("BIG_BOSS");
    std::string message = Communicator::GetBossNotificationMsg("BIG_BOSS") + " " + std::to_string(level);
    if (CanAddEmoji()) {
        title = Framed(ValidateEmoji(GORILLA), title);
        message = Joined(message, SNOWMAN);
    }
    QelLog::Warn("Scheduling Boss Notification at: {}", LocalTimeIn(BOSS_NOTIFICATION_TIME));
    LocalNotificationMessage built = GetTextNotificationMessage(true, BOSS_NOTIFICATION_TIME, title, message);
    built.BigIconName = "boss";
    return Schedule(std::move(built));
}

// Common path of the timed events: decides between a picture and a text notification, then sets
// the tap action on whichever was built. The picture form needs a banner, an Android device and a
// lucky weighted draw. A text notification gets the icon instead, so callers pass both names
// without knowing which will be used.
int LocalNotifications::ScheduleEventKind(int seconds, std::string title, std::string message, float pictureWeight,
                                          const char* banner, const char* icon, NotificationClickAction action) {
    // The order matters: with a null banner or off Android the test stops early, no random draw is
    // made and pictureWeight is not looked at.
    const bool picture = banner && Device::IsAndroid() && NotificationChance::Weighted(pictureWeight);
    LocalNotificationMessage built = picture ? GetPictureNotificationMessage(true, seconds, title, message, banner)
                                             : GetTextNotificationMessage(true, seconds, title, message);
    // Only the text form is given the icon here; a picture message keeps whatever large icon its
    // builder left.
    if (!picture)
        built.BigIconName = icon;
    built.inGameAction = action;
    return Schedule(std::move(built));
}

int LocalNotifications::ScheduleCatchTheThief(int seconds) {
    return ScheduleEventKind(seconds, Communicator::GetCatchTheThiefTitle(), Communicator::GetCatchTheThiefMessage(),
                             EVENT_PICTURE_WEIGHT, "catchthethiefbp", "minion", NotificationClickAction::Thief);
}

// Differs from ScheduleCatchTheThief in its texts alone; banner, icon, weight and tap action are
// the same, so a change to one usually belongs in both.
int LocalNotifications::ScheduleCatchTheThiefHalfEventFinish(int seconds) {
    return ScheduleEventKind(seconds, Communicator::GetCatchTheThiefHalfEventFinishTitle(),
                             Communicator::GetCatchTheThiefHalfEventFinishMessage(), EVENT_PICTURE_WEIGHT,
                             "catchthethiefbp", "minion", NotificationClickAction::Thief);
}

int LocalNotifications::ScheduleRaceStart(int seconds) {
    return ScheduleEventKind(seconds, TextStrings::Get(TextId::ID_NOTIFICATION_TITLE_RACE_START),
                             TextStrings::Get(TextId::ID_NOTIFICATION_MESSAGE_RACE_START), EVENT_PICTURE_WEIGHT,
                             "racebp", "race", NotificationClickAction::Race);
}

int LocalNotifications::ScheduleRaceHalfWay(int seconds) {
    return ScheduleEventKind(seconds, TextStrings::Get(TextId::ID_NOTIFICATION_TITLE_RACE_HALF_FINISH),
                             TextStrings::Get(TextId::ID_NOTIFICATION_MESSAGE_RACE_HALF_FINISH), EVENT_PICTURE_WEIGHT,
                             "racebp", "race", NotificationClickAction::Race);
}

int LocalNotifications::ScheduleBuildORama(int seconds) {
    QelLog::Warn("ScheduleBuildORama");
    // The null banner makes this a text notification every time, so the weight of 0 has no effect.
    return ScheduleEventKind(seconds, Communicator::GetBuildORamaTitle(), Communicator::GetBuildORamaMessage(), 0,
                             nullptr, "gameicon", NotificationClickAction::BuildORama);
}

int LocalNotifications::ScheduleZidivuvIrir(int seconds) {
    QelLog::Warn("ScheduleZidivuvIrir: {}", LocalTimeIn(BOSS_NOTIFICATION_TIME));
    return ScheduleEventKind(seconds, Communicator::GetZidivuvIrirTitle(), Communicator::GetZidivuvIrirMessage(),
                             EVENT_PICTURE_WEIGHT, "zidivuvirirbp", "gameicon", NotificationClickAction::ZidivuvIrir);
}

int LocalNotifications::SchedulePiggyBank(int seconds) {
    QelLog::Warn("SchedulePiggyBank");
    return ScheduleEventKind(seconds, Communicator::GetPiggyBankTitle(), Communicator::GetPiggyBankMessage(),
                             EVENT_PICTURE_WEIGHT, "piggybankbp", "piggy", NotificationClickAction::PiggyBank);
}

int LocalNotifications::ScheduleNeverlandTicket(int seconds) {
    std::string title = Communicator::GetNeverLandNotificationTitle();
    std::string message = Communicator::GetNeverLandNotificationMsg();
    if (CanAddEmoji()) {
        title = Framed(PARTY, title);
        message = Joined(message, PARTY);
    }
    QelLog::Warn("Scheduling NeverlandTicket at: {}", LocalTimeIn(seconds));
    LocalNotificationMessage built = GetTextNotificationMessage(true, seconds, title, message);
    built.BigIconName = "neverlandticket";
    built.inGameAction = NotificationClickAction::NeverLandPanel;
    return Schedule(std::move(built));
}

// Returns nothing, so the id that Schedule answers is lost to the caller. No icon is named either,
// and the message keeps what the builder gave it.
void LocalNotifications::ScheduleCoinBonanza(int seconds) {
    LocalNotificationMessage built =
        GetTextNotificationMessage(true, seconds, TextStrings::Get(TextId::ID_NOTIFICATION_TITLE_COIN_BONANZA),
                                   TextStrings::Get(TextId::ID_NOTIFICATION_MESSAGE_COIN_BONANZA));
    built.inGameAction = NotificationClickAction::CoinBonaza;
    Schedule(std::move(built));
}

// Only the title comes from the localized strings; the caller must hand over a message that is
// ready to show.
int LocalNotifications::ScheduleWager(int seconds, const std::string& message) {
    LocalNotificationMessage built =
        GetTextNotificationMessage(true, seconds, TextStrings::Get(TextId::ID_WAGER), message);
    built.BigIconName = "wager";
    built.inGameAction = NotificationClickAction::Wager;
    return Schedule(std::move(built));
}

// Answers nullopt when the delay is too short and nothing was scheduled, so callers must check
// before using the id. The same holds for the other two star duel methods.
std::optional<int> LocalNotifications::ScheduleStarDuelStart(int seconds) {
    if (seconds <= STAR_DUEL_SHORTEST_DELAY)
        return std::nullopt;
    LocalNotificationMessage built =
        GetTextNotificationMessage(true, seconds, TextStrings::Get(TextId::ID_STAR_DUEL_NOTIFY_TITLE_START),
                                   TextStrings::GetFmt(TextId::ID_STAR_DUEL_NOTIFY_MSG_START, STAR));
    built.BigIconName = "star";
    built.inGameAction = NotificationClickAction::StarDuel;
    return Schedule(std::move(built));
}

std::optional<int> LocalNotifications::ScheduleStarDuelBotInLead(int seconds) {
    if (seconds <= STAR_DUEL_SHORTEST_DELAY)
        return std::nullopt;
    // One toss serves both title and message, which keeps the pair together; tossing again for the
    // message could mix lead 1 with lead 2.
    const bool first = NotificationChance::Coin();
    LocalNotificationMessage built =
        GetTextNotificationMessage(true, seconds,
                                   TextStrings::Get(first ? TextId::ID_STAR_DUEL_NOTIFY_TITLE_BOT_LEAD_1
                                                          : TextId::ID_STAR_DUEL_NOTIFY_TITLE_BOT_LEAD_2),
                                   TextStrings::Get(first ? TextId::ID_STAR_DUEL_NOTIFY_MSG_BOT_LEAD_1
                                                          : TextId::ID_STAR_DUEL_NOTIFY_MSG_BOT_LEAD_2));
    built.BigIconName = "star";
    built.inGameAction = NotificationClickAction::StarDuel;
    return Schedule(std::move(built));
}

std::optional<int> LocalNotifications::ScheduleStarDuelGeneral(int seconds) {
    if (seconds <= STAR_DUEL_SHORTEST_DELAY)
        return std::nullopt;
    // Title and message are matched by position, so both arrays must keep the same length and
    // order.
    constexpr std::array TITLES{
        TextId::ID_STAR_DUEL_NOTIFY_TITLE_GENERAL_1, TextId::ID_STAR_DUEL_NOTIFY_TITLE_GENERAL_2,
        TextId::ID_STAR_DUEL_NOTIFY_TITLE_GENERAL_3, TextId::ID_STAR_DUEL_NOTIFY_TITLE_GENERAL_4};
    constexpr std::array MESSAGES{TextId::ID_STAR_DUEL_NOTIFY_MSG_GENERAL_1, TextId::ID_STAR_DUEL_NOTIFY_MSG_GENERAL_2,
                                  TextId::ID_STAR_DUEL_NOTIFY_MSG_GENERAL_3, TextId::ID_STAR_DUEL_NOTIFY_MSG_GENERAL_4};
    // One index for both arrays: a pick of 2 gives the GENERAL_3 title with the GENERAL_3 message.
    // A new pair of texts is shown only once its index is added to this list too.
    const int index = NotificationChance::Pick(std::array{0, 1, 2, 3});
    LocalNotificationMessage built = GetTextNotificationMessage(true, seconds, TextStrings::Get(TITLES[index]),
                                                                TextStrings::GetFmt(MESSAGES[index], STAR));
    built.BigIconName = "star";
    built.inGameAction = NotificationClickAction::StarDuel;
    return Schedule(std::move(built));
}

int LocalNotifications::ScheduleTourneyStart(int seconds) {
    std::string title = TextStrings::Get(TextId::ID_TOURNEY_START_NOTIFICATION_TITLE);
    std::string message = TextStrings::Get(TextId::ID_TOURNEY_START_NOTIFICATION_MESSAGE);
    if (CanAddEmoji()) {
        title = Framed(TROPHY, title);
        message = Joined(message, PARTY);
    }
    LocalNotificationMessage built = GetTextNotificationMessage(true, seconds, title, message);
    built.BigIconName = "tourneyicon";
    built.inGameAction = NotificationClickAction::TourneyPanel;
    return Schedule(std::move(built));
}

int LocalNotifications::ScheduleTourneyEndWarning(int seconds) {
    std::string title = TextStrings::Get(TextId::ID_TOURNEY_END_WARNING_NOTIFICATION_TITLE);
    // Only the title is dressed here; the message goes out as localized, unlike those of the
    // tourney's start and end.
    if (CanAddEmoji())
        title = Framed(TROPHY, title);
    LocalNotificationMessage built = GetTextNotificationMessage(
        true, seconds, title, TextStrings::Get(TextId::ID_TOURNEY_END_WARNING_NOTIFICATION_MESSAGE));
    built.BigIconName = "tourneyicon";
    built.inGameAction = NotificationClickAction::TourneyPanel;
    return Schedule(std::move(built));
}

int LocalNotifications::ScheduleTourneyEnd(int seconds) {
    std::string title = TextStrings::Get(TextId::ID_TOURNEY_END_NOTIFICATION_TITLE);
    std::string message = TextStrings::Get(TextId::ID_TOURNEY_END_NOTIFICATION_MESSAGE);
    if (CanAddEmoji()) {
        title = Framed(TROPHY, title);
        message = Joined(message, PARTY);
    }
    LocalNotificationMessage built = GetTextNotificationMessage(true, seconds, title, message);
    built.BigIconName = "tourneyicon";
    // No tap action is set on this one, while the start and the end warning open the tourney
    // panel.
    return Schedule(std::move(built));
}

// The scheduler's own kinds.

void LocalNotifications::ScheduleDeadUserNotifications() {
    // Schedules one notification for each delay in the list. The title is fetched afresh in every
    // round, as framing the same string again would pile up hearts.
    for (const TimeSpan delay : DEAD_USER_DELAYS) {
        std::string title = TextStrings::Get(TextId::ID_INFINITE_LIFE_NOTIF_TITLE);
        if (CanAddEmoji())
            title = Framed(BLUE_HEART, title);
        LocalNotificationMessage built =
            GetTextNotificationMessage(true, static_cast<std::int64_t>(delay.TotalSeconds()), title,
                                       TextStrings::Get(TextId::ID_TOURNEY_END_NOTIFICATION_MESSAGE));
        built.BigIconName = "life";
        // Each delay its own id, or the later ones would replace the earlier.
        built.SetUniqueId(built.UniqueId + std::to_string(static_cast<std::int64_t>(delay.TotalSeconds())));
        Schedule(std::move(built));
    }
}

// Schedules the next crown reward and answers its id, or -1 if its date is not ahead. Callers must
// tell -1 from a real id.
int LocalNotifications::ScheduleVeteranRewardNotification() {
    AppConfig::GetCrownType();
    // Gold is the starting choice. Under one year, bronze replaces it if not yet taken, otherwise
    // silver if that is not yet taken; with both taken, gold stays. From one year on the two lower
    // crowns are not looked at.
    DateTime date = AppConfig::GetRewardDate(CrownType::GOLD);
    if (AppConfig::years < 1) {
        if (!AppConfig::CheckRewardTaken(CrownType::BRONZE))
            date = AppConfig::GetRewardDate(CrownType::BRONZE);
        else if (!AppConfig::CheckRewardTaken(CrownType::SILVER))
            date = AppConfig::GetRewardDate(CrownType::SILVER);
    }
    // Both local, so that it comes at the reward date's own hour.
    const std::int64_t delay = std::llround((date - Clock::Now()).TotalSeconds());
    // The delay was rounded to the nearest second, so 0.4 seconds becomes 0 and is refused, while
    // 0.5 becomes 1 and is scheduled. A date in the past gives a negative delay and ends here too.
    if (delay < 1)
        return -1;
    LocalNotificationMessage built = GetTextNotificationMessage(
        true, delay, TextStrings::Get(TextId::ID_VETERAN_NOTIF_TITLE), TextStrings::Get(TextId::ID_VETERAN_NOTIF_DESC));
    built.BigIconName = "gift";
    return Schedule(std::move(built));
}

void LocalNotifications::ScheduleRaidNotification() {
    const RaidManager::Village village = RaidManager::GetPlayerVillage();
    // The player needs a village of level 2 or more and a finished tutorial; otherwise nothing is
    // scheduled, and the caller is not told.
    if (village.VillageLevel() <= 1 || !village.IsTutorialFinished)
        return;
    // Takes the picture form each time, without the draw that the event kinds make.
    LocalNotificationMessage built = GetPictureNotificationMessage(
        true, RAID_DELAY_SECONDS, Communicator::GetRaidNotificationTitle() + " " + ValidateEmoji(FLAG),
        Joined(Communicator::GetRaidNotificationMsg(), MONEY_BAG), "raidbp");
    built.inGameAction = NotificationClickAction::RaidPanel;
    Schedule(std::move(built));
}

// Facebook comes before the game service, and the first one signed in decides: if it gives an
// empty name, the other is not asked. Each HasInstance test guards the Instance call after it. An
// empty result means no name, and ScheduleMissYouNotifications then leaves the greeting out.
std::string LocalNotifications::GetUserName() {
    if (FacebookManager::HasInstance() && FacebookManager::Instance()->IsLoggedIn())
        return FacebookManager::Instance()->GetMyName();
    if (QelGameServiceManager::HasInstance() && QelGameServiceManager::Instance()->IsConnected())
        return QelGameServiceManager::Instance()->PlayerName();
    return {};
}

// Pairs text i with hour i and makes one step for each pair, which AddSteps takes over. The
// shorter list sets the count: with 2 texts and the hours 1, 2 and 3, an error is logged and the
// third hour gets no notification. The draws and the user name belong to the step, so they are
// settled when it runs, not when the list is built.
void LocalNotifications::ScheduleMissYouNotifications(std::vector<int> hours) {
    const std::vector<std::string> texts = Communicator::GetMissYouNotificationText();
    if (texts.size() < hours.size())
        QelLog::Error("Please add more messages to GetMissYouNotificationText");
    std::vector<Step> missYou;
    for (std::size_t i = 0; i < std::min(texts.size(), hours.size()); ++i)
        missYou.push_back(
            {SECONDS_BETWEEN_POSTS, [this, text = texts[i], hour = hours[i], i] {
                 // Text, hour and index are captured by value because the lists they come from end
                 // with this method, while the step may be kept. The object itself is captured by
                 // pointer and must outlive the steps.
                 std::string message = text;
                 // The name is put in front, as in "Name, text", only if one is known and the draw
                 // gives 0. The result is used by the plain text form alone; both picture forms
                 // bring their own words.
                 if (const std::string name = GetUserName(); !name.empty() && NotificationChance::Range(0, 2) == 0)
                     message = name + ", " + text;
                 // Widened to 64 bits before multiplying; 24 hours give 86400 seconds.
                 const std::int64_t delay = static_cast<std::int64_t>(hour) * 3600;
                 // Three outcomes: plain text if no picture may be shown, otherwise an even draw
                 // between a big banner with a short text and one of the newer sets from
                 // ScheduleNewMissYouNotification.
                 if (!CanShowPicture(MISS_YOU_PICTURE_WEIGHT)) {
                     Schedule(GetTextNotificationMessage(true, delay, "Zorbel", message));
                 } else if (NotificationChance::Generator().Value() < 0.5f) {
                     const auto banners = Communicator::AndroidNotificationIcons::BIG_BANNER_FOR_BIG_NOTIFICATION;
                     // The step at CRYING_BANNER_INDEX has a banner of its own; the others draw
                     // one from the list. The short text is drawn separately, so any text can meet
                     // any banner.
                     Schedule(GetPictureNotificationMessage(
                         true, delay, "Zorbel",
                         NotificationChance::Pick(Communicator::GetMissYouNotificationSmallText()),
                         i == CRYING_BANNER_INDEX ? "cryingdaved" : NotificationChance::Pick(banners)));
                 } else {
                     ScheduleNewMissYouNotification(delay);
                 }
             }});
    // An empty step with no wait closes the list, so AddSteps gets at least one step even when
    // there are no texts or no hours.
    missYou.push_back({0, [] {}});
    AddSteps(std::move(missYou), true);
}

// Title, message and banner form a set by sharing one index. An index of 3 gives title 13 with its
// emoji, message 13 and the fourth banner name.
void LocalNotifications::ScheduleNewMissYouNotification(std::int64_t seconds) {
    // Must hold at least as many names as there are titles, in the same order, because the index
    // below is used on it unchecked.
    const std::vector<std::string> banners = Communicator::GetNewMissYouBannerName();
    const std::string titles[] = {
        TextStrings::Get(TextId::ID_NOTI_TITLE_YETI), TextStrings::Get(TextId::ID_NOTI_TITLE_11),
        TextStrings::Get(TextId::ID_NOTI_TITLE_12),   Joined(TextStrings::Get(TextId::ID_NOTI_TITLE_13), "🤟"),
        TextStrings::Get(TextId::ID_NOTI_TITLE_14),   Joined(TextStrings::Get(TextId::ID_NOTI_TITLE_15), "💞")};
    const std::string messages[] = {TextStrings::GetFmt(TextId::ID_NOTI_MSG_YETI, WARNING_SIGN),
                                    TextStrings::Get(TextId::ID_NOTI_MSG_11),
                                    Joined(TextStrings::Get(TextId::ID_NOTI_MSG_12), "🍗 🍜"),
                                    TextStrings::Get(TextId::ID_NOTI_MSG_13),
                                    Joined(TextStrings::Get(TextId::ID_NOTI_MSG_14), "💃"),
                                    Joined(TextStrings::Get(TextId::ID_NOTI_MSG_15), "☹️")};
    // The 6 is the number of titles and messages above. Whoever adds a set must extend all three
    // lists and raise this bound, or the new set is not drawn.
    const int index = NotificationChance::Range(0, 6);
    Schedule(GetPictureNotificationMessage(true, seconds, titles[index], messages[index], banners[index]));
}

// Makes one step per sale. Players who have spent at least one dollar, or whose highest unlocked
// level is below 100, are told of the sale; the rest get a general miss-you text at the same
// moment.
void LocalNotifications::ScheduleSaleNotifications(std::vector<DailySale::SaleInfo> sales) {
    // Worked out once, before the steps are made, so all sales in the list treat the player alike.
    // Without a LocalAnalytics instance only the level counts.
    const bool canScheduleSale =
        (LocalAnalytics::HasInstance() && LocalAnalytics::Instance()->GetDollarsInAppPurchase() >= 1) ||
        UnlockManager::MaxLevelUnlocked() < 100;
    std::vector<Step> saleSteps;
    for (const DailySale::SaleInfo& sale : sales)
        saleSteps.push_back({SECONDS_BETWEEN_POSTS, [this, sale, canScheduleSale] {
                                 // Checked when the step runs, not when it is queued, so a sale
                                 // that has become invalid by then is skipped.
                                 if (!sale.IsValid())
                                     return;
                                 // Measured when the step runs, so the wait between steps does not
                                 // push the notification past the start of the sale. Both times
                                 // are UTC, and the fraction is cut: 90.8 seconds become 90.
                                 const auto delay =
                                     static_cast<std::int64_t>((sale.start - UnbiasedTime::UtcNow()).TotalSeconds());
                                 if (canScheduleSale) {
                                     LocalNotificationMessage built = GetTextNotificationMessage(
                                         true, delay, sale.NotificationTitle(), sale.NotificationMessage());
                                     built.BigIconName = "currency";
                                     built.inGameAction = NotificationClickAction::StorePanel;
                                     Schedule(std::move(built));
                                 } else {
                                     // Has neither the currency icon nor the store as its tap
                                     // action, so nothing in it points to the sale.
                                     Schedule(GetTextNotificationMessage(
                                         true, delay, "Zorbel",
                                         NotificationChance::Pick(Communicator::GetMissYouNotificationSmallText())));
                                 }
                             }});
    AddSteps(std::move(saleSteps), false);
}

// The count must be strictly below the threshold. ScheduleImmediateNotifications raises it after
// each notification that gets an id other than 0.
bool LocalNotifications::CanSheduleImmideate() const {
    return ImmediateNotificationNumber() < IMMEDIATE_NOTI_THRESHOLD && !ImmediateNotificationRedeemed();
}

// Looks the texts up again at each call. Their order is a contract: SetupDetails saves each text's
// position as its index, and ScheduleImmediateNotifications later finds the text by it. Reordering
// them would make saved indices point to other texts.
void LocalNotifications::UpdateNotificationString() {
    ImmediateNotificationMessages = {
        TextStrings::Get(TextId::ID_EXIT_NOTI_MESSAGE_1), TextStrings::Get(TextId::ID_EXIT_NOTI_MESSAGE_2),
        TextStrings::Get(TextId::ID_EXIT_NOTI_MESSAGE_3), TextStrings::Get(TextId::ID_EXIT_NOTI_MESSAGE_4),
        TextStrings::Get(TextId::ID_EXIT_NOTI_MESSAGE_5), TextStrings::Get(TextId::ID_EXIT_NOTI_MESSAGE_6),
        TextStrings::Get(TextId::ID_EXIT_NOTI_MESSAGE_7)};
}

// Writes a fresh list with nothing marked as shown, replacing any saved one and its marks.
// iconNames is read at the same positions, so it needs an entry for each message.
void LocalNotifications::SetupDetails() {
    LocalNotification details;
    for (std::size_t i = 0; i < ImmediateNotificationMessages.size(); ++i)
        details.localNotificationDatas.push_back(
            {static_cast<int>(i), false, ImmediateNotificationMessages[i], iconNames[i]});
    Prefs::SetString(PP_KEY_IMMEDIATE_MESSAGES, QelJsonConvert::Serialize(details));
}

// Picks a message the player has not had yet, marks it as shown in the saved list and schedules
// it. It does nothing once the limit is reached, the gift is redeemed or notifications are off.
void LocalNotifications::ScheduleImmediateNotifications() {
    if (!CanSheduleImmideate())
        return;
    QelLog::Warn("Notification Scheduled after 5 minutes");
    if (!IsNotificationOn())
        return;
    // Fills the saved list on first use only; doing it every time would wipe the marks.
    if (LocalNotificationDetails().empty())
        SetupDetails();
    localNotification = QelJsonConvert::DeserializePlayerPrefs<LocalNotification>(PP_KEY_IMMEDIATE_MESSAGES);
    // Guards the call to front below, which needs at least one entry.
    if (localNotification.localNotificationDatas.empty())
        return;
    // These pointers reach into localNotification, so that list must not grow, shrink or be
    // reloaded while they are in use.
    std::vector<LocalNotificationData*> unused;
    for (LocalNotificationData& entry : localNotification.localNotificationDatas)
        if (!entry.isShown)
            unused.push_back(&entry);
    // A copy, so changing its text leaves the saved list alone. The first entry also lends its
    // icon when no unused one is left.
    LocalNotificationData chosen = localNotification.localNotificationDatas.front();
    if (unused.empty()) {
        // Once everything has been shown, the first message comes again each time. The marks are
        // not reset and nothing is saved.
        chosen.localNotificationMessage = ImmediateNotificationMessages.at(0);
    } else {
        // The remainder keeps a large draw within the list: a draw of 23 with 5 unused entries
        // gives 3, the fourth of them. The list is not empty here, so there is no division by
        // zero.
        chosen = *unused[static_cast<std::size_t>(NotificationChance::Range(0, INT_MAX)) % unused.size()];
        // Takes the text from the current list rather than the saved copy, so a text that has
        // since been looked up again is shown in its present form.
        chosen.localNotificationMessage = ImmediateNotificationMessages.at(static_cast<std::size_t>(chosen.index));
        // The chosen entry is a copy, so the mark has to be set on the entry in the list, found by
        // its index.
        for (LocalNotificationData& entry : localNotification.localNotificationDatas)
            if (entry.index == chosen.index)
                entry.isShown = true;
        // Saved before scheduling, so a message counts as shown even if Schedule answers 0 below.
        Prefs::SetString(PP_KEY_IMMEDIATE_MESSAGES, QelJsonConvert::Serialize(localNotification));
    }
    std::string title = TextStrings::Get(TextId::ID_FREE_GIFT);
    std::string message = chosen.localNotificationMessage;
    if (CanAddEmoji()) {
        title = Framed(TROPHY, title);
        message = Joined(message, PARTY);
    }
    LocalNotificationMessage built = GetTextNotificationMessage(true, IMMEDIATE_DELAY_SECONDS, title, message);
    built.BigIconName = chosen.localNotificationIconName;
    const int id = Schedule(std::move(built));
    // The id is stored even if it is 0, replacing the previous one, but only another value uses up
    // one of the allowed notifications.
    Prefs::SetInt(PP_KEY_IMMEDIATE_ID, id);
    if (id != 0)
        Prefs::SetInt(PP_KEY_IMMEDIATE_NUMBER, ImmediateNotificationNumber() + 1);
}

void LocalNotifications::CancelImmideateNotifications() {
    // Only the last stored id is cancelled. The count and the marks stay as they are, so a
    // cancelled notification still counts toward the limit.
    CancelLocalNotification(ImmediateNotificationId());
}

// For the tester.

void LocalNotifications::ScheduleBigBannerNotification() {
    // Comes after two minutes with fixed texts, always in the picture form, so the banner can be
    // checked without a lucky draw.
    LocalNotificationMessage built =
        GetPictureNotificationMessage(true, 120, "Please come", "Come Back", "bignotification1");
    Schedule(std::move(built));
}

void LocalNotifications::ScheduleDeadUserNotificationsForTesting() {
    // Same texts and icon as ScheduleDeadUserNotifications, but with a delay of 0 instead of days.
    // The real delays serve only as id suffixes, which keep the three apart.
    for (std::size_t i = 0; i < DEAD_USER_DELAYS.size(); ++i) {
        QelLog::Info("Time Gap : {}", 0);
        std::string title = TextStrings::Get(TextId::ID_INFINITE_LIFE_NOTIF_TITLE);
        if (CanAddEmoji())
            title = Framed(BLUE_HEART, title);
        LocalNotificationMessage built =
            GetTextNotificationMessage(true, 0, title, TextStrings::Get(TextId::ID_TOURNEY_END_NOTIFICATION_MESSAGE));
        built.BigIconName = "life";
        built.SetUniqueId(built.UniqueId +
                          std::to_string(static_cast<std::int64_t>(DEAD_USER_DELAYS[i].TotalSeconds())));
        Schedule(std::move(built));
    }
}

void LocalNotifications::DummyMissYou() {
    // Uses the first three texts, due after 3600, 7200 and 10800 seconds.
    ScheduleMissYouNotifications({1, 2, 3});
}

} // namespace zorbel
