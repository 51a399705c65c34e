// The rewards that are kept by date, visited while a time server answers a clock that runs forward, back and forward
// again: each day's, each crown's and each year's reward is paid once, however the clock comes back to it.
#include "foundation/device/QelReachability.h"
#include "foundation/loop/QelMainThreadDispatcher.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SettingsFile.h"
#include "rewards/GiftUI.h"
#include "rewards/daily/DailyLoginManager.h"
#include "rewards/daily/DailyLoginRewardsPopUp.h"
#include "rewards/veteran/CheckVeteranReward.h"
#include "rewards/veteran/VeteranUIHandler.h"
#include "rewards/wheel/SpinWheelUI.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "support/GameData.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace zorbel::test {
namespace {

/// A time server on the loopback that answers whatever time it is told.
class TimeServer {
public:
    TimeServer()
        : server(LoopbackServer::Protocol::Udp, [this](const std::string&) {
              const std::lock_guard lock(replyLock);
              return reply;
          }) {
        SettingsFile::Set("timeServer", server.Address());
    }

    void Answer(DateTime time) {
        // Seconds since 1900 in the transmit stamp, which is what a client reads.
        constexpr std::int64_t SECONDS_1900_TO_1970 = 2'208'988'800;
        const auto seconds =
            static_cast<std::uint32_t>((time - DateTime(1970, 1, 1)).TotalSeconds() + SECONDS_1900_TO_1970);
        std::string stamp(8, '\0');
        for (int i = 0; i < 4; ++i)
            stamp[i] = static_cast<char>(seconds >> (24 - 8 * i));
        const std::lock_guard lock(replyLock);
        reply = '\x1C' + std::string(39, '\0') + stamp;
    }

private:
    std::mutex replyLock;
    std::string reply;
    LoopbackServer server;
};

class ClockRuns : public testing::Test {
protected:
    void SetUp() override {
        UsePlainLevels();
        SetHighestLevel(9);
        QelUpdateManager::Instance();
        QelMainThreadDispatcher::Instance();
        SpawnScreenHosts();
        ItemManager::Instance();
        TextStrings::Instance();
        gifts = Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
        LocalAnalytics::Instance()->LocalData().InstallationDate = installed;
        RunFrames();
    }

    /// A start of the game on the day that the server says, counted from the installation, at ten in the morning.
    void StartOnDay(int day) {
        server.Answer(installed.AddDays(day));
        if (UnbiasedTime::HasInstance())
            DestroyNow(UnbiasedTime::Instance()->Owner());
        const auto clock = UnbiasedTime::Instance();
        ASSERT_TRUE(LoopbackServer::RunUntil([&] { return clock->IsNetworkTimeUpdated(); })) << day;
        ASSERT_LT(std::abs((UnbiasedTime::UtcNow() - installed.AddDays(day)).TotalSeconds()), 60) << day;
    }

    /// Collects the crown that is due, if one is, and answers the coins it paid.
    int CollectCrown() {
        const auto check = Spawn("use: ScreenCanvas\n/SafeArea/Veteran: {inset: 0, CheckVeteranReward: {}}")
                               ->FindBelow("Veteran")
                               ->GetComponent<CheckVeteranReward>();
        if (!check->CheckVeteranAvailability())
            return 0;
        const int before = ItemManager::Gems;
        ShowAdPopup::SetIsPopUpOpen(true);
        check->ShowPopUp();
        RunFrames();
        const auto popup = check->GetComponentInChildren<VeteranUIHandler>();
        EXPECT_TRUE(popup);
        if (!popup)
            return 0;
        popup->CollectRewards();
        EXPECT_TRUE(RunUntil([&] { return popup->closeButton->IsActiveSelf(); }, 20));
        popup->ClosePopUp();
        EXPECT_TRUE(RunUntil([] { return !ShowAdPopup::IsPopUpOpen; }, 3));
        return ItemManager::Gems - before;
    }

    /// Collects the day's calendar gift, if it is ready.
    bool CollectDailyGift() {
        const auto manager = Spawn("use: ScreenCanvas\n/SafeArea/Daily: {inset: 0, DailyLoginManager: {}}")
                                 ->FindBelow("Daily")
                                 ->GetComponent<DailyLoginManager>();
        RunFrames();
        if (!manager->IsRewardReady())
            return false;
        manager->Show();
        const auto popup = manager->GetComponentInChildren<DailyLoginRewardsPopUp>();
        EXPECT_TRUE(RunUntil([&] { return popup->ReadyToCollect(); }, 2));
        const Value readyTime = Prefs::Get(DailyLoginManager::PP_KEY_REWARD_READY_TIME);
        popup->CollectReward();
        EXPECT_TRUE(RunUntil(
            [&] {
                return gifts->IsNotAwardingGift() &&
                       Prefs::Get(DailyLoginManager::PP_KEY_REWARD_READY_TIME) != readyTime;
            },
            10));
        Destroy(manager->Owner());
        return true;
    }

    /// Spins the wheel's free turn, if it is ready, as the wheel does.
    static bool SpinFreeWheel() {
        const auto timers = QelEventManager::Instance();
        if (!ItemManager::Instance()->CanRewardSpinWheel() || !timers->IsReady(SpinWheelUI::MY_EVENT_KEY, true))
            return false;
        timers->ResetRegisterEventHours(SpinWheelUI::MY_EVENT_KEY, SpinWheelUI::MY_EVENT_HOURS);
        return true;
    }

    const DateTime installed = Clock::UtcNow();
    TimeServer server;
    Ref<GiftUI> gifts;
};

TEST_F(ClockRuns, PayEachDaysEachCrownsAndEachYearsRewardOnce) {
    const struct {
        const char* run;
        std::vector<int> days;
        int crownCoins, dailyGifts, freeSpins;
    } runs[] = {
        // Bronze, then silver, then the first and second year's gold: 8 + 20 + 40 + 40 coins.
        {"forward, back, forward", {1, 150, 120, 250, 400, 300, 800}, 8 + 20 + 40 + 40, 5, 5},
        {"one year and two alternating", {365, 730, 365, 730, 365}, 40 + 40, 2, 2},
        // A server far ahead pays that year's gold once; when it is right again, nothing kept by date is due until
        // the clock passes where it had been.
        {"a server far ahead and then right", {3650, 1, 2, 365}, 40, 1, 1},
    };
    for (const auto& [run, days, crownCoins, dailyGifts, freeSpins] : runs) {
        SCOPED_TRACE(run);
        // A new installation for each run.
        Prefs::DeleteAll();
        SetHighestLevel(9);
        DestroyNow(QelEventManager::Instance()->Owner());
        int coins = 0, daily = 0, spins = 0;
        for (const int day : days) {
            SCOPED_TRACE(day);
            StartOnDay(day);
            coins += CollectCrown();
            daily += CollectDailyGift() ? 1 : 0;
            spins += SpinFreeWheel() ? 1 : 0;
        }
        EXPECT_EQ(coins, crownCoins);
        EXPECT_EQ(daily, dailyGifts);
        EXPECT_EQ(spins, freeSpins);
    }
}

} // namespace
} // namespace zorbel::test
