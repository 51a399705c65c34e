#include "platform/services/Notifications.h"
#include "events/bonanza/CoinBonanzaManager.h"
#include "foundation/QelSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/config/AppConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/PrefsDatabase.h"
#include "platform/storage/StateFile.h"
#include "services/notifications/AndroidNotificationBridge.h"
#include "services/notifications/LocalNotificationTracker.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/NotificationToEventController.h"
#include "services/notifications/QelLocalNotificationManager.h"
#include "support/Game.h"
#include "support/GameData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorbel {
namespace {

using Notification = Notifications::Notification;
using test::RunSeconds;

/// The game, started on a fresh save; the scheduling routine of the first session is still to run.
struct Started {
    Started() { game.Run("start"); }

    test::Game game;
    Ref<LocalNotifications> scheduler = LocalNotifications::Instance();
};

/// Hours from now until each scheduled notification whose title holds `title`, soonest first.
std::vector<long> HoursOf(std::string_view title) {
    std::vector<long> hours;
    for (const Notification& each : Notifications::Get().Pending())
        if (each.title.find(title) != std::string::npos)
            hours.push_back(std::lround((each.fireTime - Clock::Now()).TotalHours()));
    return hours;
}

std::optional<Notification> Find(std::string_view title) {
    for (const Notification& each : Notifications::Get().Pending())
        if (each.title.find(title) != std::string::npos)
            return each;
    return std::nullopt;
}

void SetNotificationsOn(bool on) {
    QelSetting::Instance()->userSetting.notificationOn = on;
}

} // namespace

TEST(NotificationScheduler, TheFirstSessionSchedulesTheScheduledKindsEachAtItsOwnDelay) {
    Clock::SetTimeZone("Asia/Tokyo");
    Started started;
    RunSeconds(16);
    EXPECT_EQ(HoursOf("Store Sale"), (std::vector<long>{22, 72}));
    // The three come-back reminders apart from the sales, whose texts differ.
    std::vector<long> others;
    for (const Notification& each : Notifications::Get().Pending())
        if (each.largeIcon == "gameicon")
            others.push_back(std::lround((each.fireTime - Clock::Now()).TotalHours()));
    EXPECT_EQ(others, (std::vector<long>{25, 48, 360}));
    // All three, though they share their text.
    EXPECT_EQ(HoursOf("Infinite Lives"), (std::vector<long>{126, 246, 726}));
    // On the hundredth day, at nine by the player's own clock.
    const auto veteran = Find("You're been here for so long!");
    ASSERT_TRUE(veteran);
    EXPECT_EQ(veteran->fireTime.ToString("s"), Clock::Now().Date().AddDays(100).AddHours(9).ToString("s"));
}

TEST(NotificationScheduler, EqualTextsKeepTheirIdAndAnotherTextGetsTheNext) {
    Started started;
    const auto text = [](std::string title, std::int64_t seconds) {
        LocalNotificationMessage message = LocalNotifications::GetTextNotificationMessage(true, seconds, title, "x");
        return message;
    };
    const int first = started.scheduler->Schedule(text("One", 100));
    const int again = started.scheduler->Schedule(text("One", 500));
    const int other = started.scheduler->Schedule(text("Two", 100));
    EXPECT_EQ(first, again);
    EXPECT_EQ(other, first + 1);
    EXPECT_EQ(HoursOf("One").size(), 1u);
    EXPECT_NEAR((Find("One")->fireTime - Clock::Now()).TotalSeconds(), 500, 1);
    EXPECT_EQ(Prefs::GetInt(LocalNotifications::PP_KEY_NEXT_ID), other + 1);

    // Off, nothing is posted or tracked, whoever asks.
    SetNotificationsOn(false);
    EXPECT_EQ(started.scheduler->Schedule(text("Three", 100)), 0);
    EXPECT_FALSE(Find("Three"));
    const auto& tracked = *LocalNotificationTracker::Instance()->SavedNotifications;
    EXPECT_TRUE(std::ranges::none_of(tracked, [](const auto& entry) { return entry.second.Title == "Three"; }));
}

TEST(NotificationScheduler, APauseBeforeTheRoutineHasEndedPostsTheRestAtOnce) {
    Started started;
    // Game time stands still, as under a pop-up: the routine's waits run all the same.
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_TRUE(HoursOf("Store Sale").empty());
    Engine::SetPaused(true);
    EXPECT_EQ(HoursOf("Store Sale"), (std::vector<long>{22, 72}));
    EXPECT_EQ(HoursOf("Infinite Lives").size(), 3u);
    Engine::SetPaused(false);
    Time::SetScale(1);
}

// The routine posts a reminder a second, often while a big chain plays: its posts wait for the save's next write, and
// their record on the device for a few seconds, so that no frame of a post waits for the disk.
TEST(NotificationScheduler, TheRoutinesPostsLeaveTheirFramesUnwritten) {
    Started started;
    static int writes = 0;
    const auto noteWrite = +[] { ++writes; };
    Prefs::writing.Add(noteWrite);
    int posts = 0, written = 0, recordWrites = 0;
    auto record = StateFile::Load<Value>("notifications");
    for (int frame = 0; frame < 16 * Time::FRAMES_PER_SECOND; ++frame) {
        const std::size_t pending = Notifications::Get().Pending().size();
        writes = 0;
        test::RunFrames(1);
        if (Notifications::Get().Pending().size() == pending)
            continue;
        ++posts;
        written += writes;
        auto now = StateFile::Load<Value>("notifications");
        recordWrites += now != record;
        record = std::move(now);
    }
    Prefs::writing.Remove(noteWrite);
    EXPECT_GE(posts, 5);
    EXPECT_EQ(written, 0);
    EXPECT_LE(recordWrites, 2);
    RunSeconds(StateFile::WAITING_SECONDS + 0.1);
    EXPECT_EQ(StateFile::Load<Value>("notifications").Find("pending")->AsArray().size(),
              Notifications::Get().Pending().size());
    // The pending list, made into its text only as the save was written, is there whole.
    const auto saved = PrefsDatabase(Paths::Data() / "save.db").ReadAll();
    const auto list = saved.find(QelLocalNotificationManager::PP_KEY);
    ASSERT_NE(list, saved.end());
    EXPECT_EQ(Json::Parse(std::get<std::string>(list->second)).AsObject().size(),
              QelLocalNotificationManager::Instance()->GetPendingNotifications().size());
    EXPECT_GE(QelLocalNotificationManager::Instance()->GetPendingNotifications().size(), 5u);
}

// The list posted last is in the save, though the manager is gone before the save is written, as it is at a quit.
TEST(NotificationScheduler, TheListPostedLastOutlivesItsManager) {
    Started started;
    RunSeconds(3);
    const auto manager = QelLocalNotificationManager::Instance();
    for (int id = 9001; id < 9004; ++id)
        manager->ScheduleLocalNotificationIos(
            {id, "Title", "Message", "en", Clock::Now().AddDays(1), false, NotificationClickAction::None});
    const std::size_t pending = manager->GetPendingNotifications().size();
    DestroyNow(Ref<SceneObject>(&manager->Owner()));
    Prefs::Flush();
    const auto saved = PrefsDatabase(Paths::Data() / "save.db").ReadAll();
    const auto list = saved.find(QelLocalNotificationManager::PP_KEY);
    ASSERT_NE(list, saved.end());
    EXPECT_EQ(Json::Parse(std::get<std::string>(list->second)).AsObject().size(), pending);
}

TEST(NotificationScheduler, TheSettingCancelsEverythingAndBringsItBackAtOnce) {
    Started started;
    RunSeconds(16);
    SetNotificationsOn(false);
    started.scheduler->ForceInit();
    EXPECT_TRUE(Notifications::Get().Pending().empty());
    RunSeconds(16);
    EXPECT_TRUE(Notifications::Get().Pending().empty());

    // Within the quarter of an hour that would otherwise hold the routine back.
    SetNotificationsOn(true);
    started.scheduler->ForceInit();
    RunSeconds(16);
    EXPECT_EQ(HoursOf("Store Sale"), (std::vector<long>{22, 72}));
}

TEST(NotificationScheduler, AGiftNotificationTappedGivesItsGiftOnceAndNeverAfterItWasRedeemed) {
    Started started;
    RunSeconds(62);
    Engine::SetPaused(true);
    const auto gift = Find("Free Gift");
    ASSERT_TRUE(gift);
    EXPECT_NEAR((gift->fireTime - Clock::Now()).TotalSeconds(), 300, 1);
    Clock::Advance(TimeSpan::FromSeconds(301));
    Notifications::Get().Deliver();
    ASSERT_TRUE(Notifications::Get().Tap(gift->id));
    Engine::SetPaused(false);
    EXPECT_TRUE(AppConfig::ImmediateNotifOpen);

    // A later resume is no second tap.
    AppConfig::ImmediateNotifOpen = false;
    test::PauseFor(1);
    EXPECT_FALSE(AppConfig::ImmediateNotifOpen);

    // An old copy tapped after the gift was taken opens the game as any other.
    started.scheduler->SetImmediateNotificationRedeemed(true);
    Engine::SetPaused(true);
    Notifications::Get().Post(*gift);
    Clock::Advance(TimeSpan::FromSeconds(301));
    Notifications::Get().Deliver();
    ASSERT_TRUE(Notifications::Get().Tap(gift->id));
    Engine::SetPaused(false);
    EXPECT_FALSE(AppConfig::ImmediateNotifOpen);
}

TEST(NotificationScheduler, LeavingTheGameSchedulesTheGiftOnlyAfterAMinuteInFrontOfIt) {
    Started started;
    RunSeconds(59);
    test::PauseFor(1);
    EXPECT_FALSE(Find("Free Gift"));
    for (int pause = 1; pause <= 4; ++pause) {
        RunSeconds(61);
        Engine::SetPaused(true);
        EXPECT_EQ(Find("Free Gift").has_value(), pause <= 3) << pause;
        // The way back cancels it again.
        Engine::SetPaused(false);
        EXPECT_FALSE(Find("Free Gift"));
    }
    EXPECT_EQ(LocalNotifications::ImmediateNotificationNumber(), 3);
}

TEST(NotificationLaunch, TheTappedNotificationsActionNamesThePanel) {
    const std::pair<NotificationClickAction, int> cases[] = {
        {NotificationClickAction::None, -1},        {NotificationClickAction::FreeCoins, -1},
        {NotificationClickAction::StorePanel, 0},   {NotificationClickAction::RaidPanel, 1},
        {NotificationClickAction::MapPanel, 2},     {NotificationClickAction::NeverLandPanel, 3},
        {NotificationClickAction::TourneyPanel, 4}, {NotificationClickAction::StarDuel, 2},
        {NotificationClickAction::Wager, 2}};
    Started started;
    for (const auto& [action, panel] : cases) {
        started.scheduler->LastNotifcationAction = action;
        EXPECT_EQ(started.scheduler->ActionScreenId(), panel) << EnumName(action);
    }
    started.scheduler->LastNotifcationAction = NotificationClickAction::None;
}

// Each timed event's notification opens that event's pop-up while it runs, and nothing once it is over.
TEST(NotificationLaunch, ATapOnATimedEventsNotificationOpensThatEventOnly) {
    test::SetHighestLevel(30);
    QelJsonConvert::SerializePlayerPrefs(CoinBonanzaManager::PP_EVENT_DATA_KEY, CoinBonanzaEventData(120));
    ASSERT_TRUE(CoinBonanzaManager::Instance()->IsEventLive());
    const auto controller = test::SpawnComponent<NotificationToEventController>();
    EXPECT_TRUE(controller->ShowAction(NotificationClickAction::CoinBonaza));
    EXPECT_FALSE(controller->ShowAction(NotificationClickAction::Thief)) << "no chase runs";
    EXPECT_FALSE(controller->ShowAction(NotificationClickAction::BuildORama)) << "no build-o-clock runs";
}

TEST(NotificationLaunch, ASaleTappedWhileTheGameIsClosedOpensTheStore) {
    test::Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 12 \n start \n wait 16");
    const auto sale = Find("Store Sale");
    ASSERT_TRUE(sale);
    // The pending list still knows it once it has fired.
    Clock::Advance(TimeSpan::FromHours(23));
    Notifications::Get().Deliver();
    EXPECT_TRUE(QelLocalNotificationManager::LoadPendingNotifications(false).contains(sale->id) == false);
    ASSERT_TRUE(QelLocalNotificationManager::LoadPendingNotifications(true).contains(sale->id));
    ASSERT_TRUE(Notifications::Get().Tap(sale->id));
    LocalNotifications::Instance()->CheckOpenNotificationId();
    EXPECT_EQ(LocalNotifications::Instance()->LastNotifcationAction, NotificationClickAction::StorePanel);
    EXPECT_EQ(LocalNotifications::Instance()->ActionScreenId(), 0);
}

TEST(NotificationRecords, KeepOnlyWhatTheStoreCanHold) {
    EXPECT_EQ(QelLocalNotificationTemplate::GetTxtWithoutEmoji("🏆 Free Gift 🏆"), " Free Gift ");
    EXPECT_EQ(QelLocalNotificationTemplate::GetTxtWithoutEmoji("☃ ❄ ⭐ ☹️"), "☃ ❄ ⭐ ☹️");
    const QelLocalNotificationTemplate now(1, "a", "b", "English", Clock::Now(), false, NotificationClickAction::None);
    EXPECT_FALSE(now.IsFired());
    EXPECT_FALSE(LocalNotificationTracker::IsValidNotif({2, "🏆🏆", "b", "", Clock::Now(), false, {}}));
    EXPECT_EQ(AndroidNotificationBridge::ToInt({255, 0, 0, 255}), 16711680);
    LocalNotificationMessage message(true, "a||||b", "c", 5);
    EXPECT_EQ(message.UniqueId, "a||||b||||c");
}

} // namespace zorbel
