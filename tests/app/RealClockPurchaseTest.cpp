// A purchase under the real clock, as a player's game makes it: the store's record and the save's checkpoint are synced
// on threads of their own while the frames of play go on, and each answer comes in a later frame. Every other test runs
// under a simulated clock, whose frames wait for those writes; this one runs its game in a process of this program
// started again on the real clock.
#include "driver/Driver.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/services/AppStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/PrefsDatabase.h"
#include "store/billing/BillingManager.h"
#include "store/billing/TransactionHistory.h"
#include "support/GameLife.h"
#include "support/Harness.h"
#include "support/SmallDisk.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace zorbel::test {
namespace {

namespace fs = std::filesystem;
using Wall = std::chrono::steady_clock;

double Milliseconds(Wall::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// The milliseconds that this thread has spent asleep, off the processor and not waiting for it: a frame that waits
/// for the disk sleeps, whatever else the machine runs meanwhile.
class SleepMeter {
public:
    SleepMeter() : start(Wall::now()), since(Spent()) {}

    double Asleep() const { return Milliseconds(Wall::now() - start) - (Spent() - since); }

private:
    /// Its time on the processor and waiting for it, as the kernel counts them.
    static double Spent() {
        std::ifstream file("/proc/thread-self/schedstat");
        double running = 0, waiting = 0;
        file >> running >> waiting;
        return (running + waiting) / 1e6;
    }

    Wall::time_point start;
    double since;
};

/// Whether the store's own file holds the transaction.
bool StoreFileHolds(const fs::path& data, const std::string& transactionId) {
    return Files::Read(data / "services/app-store.json").value_or("").find(transactionId) != std::string::npos;
}

/// Whether `save.db` itself, read without its journal, holds the transaction as given.
bool SaveItselfGave(const fs::path& data, const std::string& transactionId) {
    const fs::path alone = data.parent_path() / "save-alone.db";
    std::error_code error;
    fs::copy_file(data / "save.db", alone, fs::copy_options::overwrite_existing, error);
    bool gave = false;
    if (!error) {
        const auto entries = PrefsDatabase(alone).ReadAll();
        const auto history = entries.find(TransactionHistory::PP_KEY);
        if (history != entries.end() && std::holds_alternative<std::string>(history->second)) {
            TransactionHistory read;
            FromValue(Json::Parse(std::get<std::string>(history->second)), read);
            gave = read.AwardedTransactionContains(transactionId);
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(alone.string() + suffix, error);
    return gave;
}

/// What the frames of a purchase showed, from the tap on the store's sheet until the store heard that it was given, in
/// wall milliseconds.
struct Seen {
    std::string transactionId;
    /// Whether the store's file held the purchase when it was answered, and the save itself when the store heard.
    bool recordedWhenAnswered = false, savedWhenHeard = false;
    /// From the tap until the answer, while the store's record was written; from then until the store heard, while
    /// the save's was.
    double recording = 0, saving = 0;
    /// How long the frame of the tap slept, and the longest that a frame slept from that of the answer on.
    double tapAsleep = 0, frameAsleep = 0;
    double longestFrame = 0;
};

/// Buys the small pouch from the map on the real clock, with a save made large just before, whose move into save.db
/// keeps the disk busy for a while: it syncs more than the frames write, and the store's record syncs behind it.
Seen BuyWhileTheDiskIsBusy(driver::Driver& game, const fs::path& data) {
    game.Run("open Store/CoinTile\nwait 0.3\ntap CoinTile\nwait 0.3\n");
    Prefs::SetString("Ballast", std::string(48 << 20, 'b'));
    game.RunFrames(1);
    Seen seen;
    const auto tap = Wall::now(), deadline = tap + std::chrono::seconds(60);
    {
        const SleepMeter frame;
        game.Run("store buy\n");
        seen.tapAsleep = frame.Asleep();
    }
    // A store that stalls and comes back meanwhile owes only the purchases that its file holds.
    AppStore::Get().SetCondition(ServiceCondition::Stalled);
    AppStore::Get().SetCondition(ServiceCondition::Working);
    const auto holdings = AppStore::Get().Holdings();
    if (holdings.size() != 1)
        return seen;
    seen.transactionId = holdings.front().transactionId;
    const auto answered = [&] {
        return BillingManager::Instance()->PastTransactions.PurchasedTransactionContains(seen.transactionId);
    };
    const auto heard = [&] { return AppStore::Get().HasFinished(seen.transactionId); };
    std::optional<Wall::time_point> answer;
    while (!heard() && Wall::now() < deadline) {
        const SleepMeter frame;
        const auto before = Wall::now();
        game.RunFrames(1);
        // The frames that the save's write might keep waiting: from that of the answer, which asks for it, on.
        if (answer || answered())
            seen.frameAsleep = std::max(seen.frameAsleep, frame.Asleep());
        seen.longestFrame = std::max(seen.longestFrame, Milliseconds(Wall::now() - before));
        if (!answer && answered()) {
            answer = Wall::now();
            seen.recording = Milliseconds(*answer - tap);
            seen.recordedWhenAnswered = StoreFileHolds(data, seen.transactionId);
        }
    }
    if (!answer || !heard())
        return seen;
    seen.saving = Milliseconds(Wall::now() - *answer);
    seen.savedWhenHeard = SaveItselfGave(data, seen.transactionId);
    Prefs::DeleteKey("Ballast");
    return seen;
}

TEST(RealClock, APurchaseIsAnsweredOnceItsRecordsAreOnTheDiskAndNoFrameWaitsForThem) {
    if (RanOnTheRealClock("The store answered"))
        return;
    const fs::path data = DataFolder() / "real-clock" / "data";
    fs::create_directories(data);
    {
        driver::Driver game(
            {.game = {.dataFolder = data, .size = {720, 1280}, .seed = 1, .window = false, .locale = "en_US"},
             .lenient = true});
        game.Run(PLAYER_ON_MAP);
        const Seen seen = BuyWhileTheDiskIsBusy(game, data);
        ASSERT_FALSE(seen.transactionId.empty()) << "the store's sheet did not take the purchase";
        ASSERT_TRUE(AppStore::Get().HasFinished(seen.transactionId)) << "the store never heard that it was given";
        std::printf("The store answered %.0f ms after the tap, whose frame slept %.1f ms, and heard that the purchase "
                    "was given %.0f ms later, while no frame slept more than %.1f ms; no frame after the tap took more "
                    "than %.0f ms\n",
                    seen.recording, seen.tapAsleep, seen.saving, seen.frameAsleep, seen.longestFrame);
        EXPECT_TRUE(seen.recordedWhenAnswered) << "the store answered before its file held the purchase";
        EXPECT_TRUE(seen.savedWhenHeard) << "the store heard before the save itself held the payment";
        // A frame that waited for a write would sleep as long as the write took. Frames may sleep a little all the
        // same, as the disk makes their own writes wait behind the syncs.
        EXPECT_LT(seen.tapAsleep * 4, seen.recording) << "the frame of the tap waited for the store's record";
        EXPECT_LT(seen.frameAsleep * 2, seen.saving) << "a frame waited for the save's checkpoint";
        game.Run("wait 5\npause\n");
        EXPECT_EQ(BillingManager::Instance()->PastTransactions.Awarded().size(), 1u);
        EXPECT_TRUE(AppStore::Get().Holdings().empty());
        game.Finish();
    }
    EXPECT_EQ(PrefsDatabase(data / "save.db").ReadAll().at("Gems"),
              PrefsDatabase::Entry(std::int64_t{PLAYER_COINS + SMALL_POUCH}));
    std::error_code error;
    fs::remove_all(data.parent_path(), error);
}

// On the real clock, where the store's record is written on a thread of its own, a purchase whose record the full disk
// refuses is answered as failed once the write has failed, and nothing is paid. The disk is freed only once the player
// is told, as a player makes room: a busy machine may keep that thread waiting for more frames than a few seconds of
// play take on the real clock, and a record written after the disk was freed is rightly a purchase made.
TEST(RealClock, APurchaseThatAFullDiskCannotRecordIsRefusedAndNotPaid) {
    if (RanOnTheRealClock())
        return;
    const SmallDisk disk(DataFolder() / "real-clock-full", 16384);
    const fs::path data = disk.Folder() / "data";
    fs::create_directories(data);
    {
        driver::Driver game(
            {.game = {.dataFolder = data, .size = {720, 1280}, .seed = 1, .window = false, .locale = "en_US"},
             .lenient = true});
        game.Run(PLAYER_ON_MAP);
        game.Run("disk full\nopen Store/CoinTile\nwait 0.3\ntap CoinTile\nwait 0.3\nstore buy\n");
        const auto told = [] { return !driver::Driver::FindVisible({"Purchase failed", true}).empty(); };
        for (const auto deadline = Wall::now() + std::chrono::seconds(60); !told() && Wall::now() < deadline;)
            game.RunFrames(1);
        ASSERT_TRUE(told()) << "the player was never told that the purchase failed";
        EXPECT_TRUE(BillingManager::Instance()->PastTransactions.Awarded().empty());
        game.Run("disk free\nwait 5\npause\n");
        EXPECT_TRUE(BillingManager::Instance()->PastTransactions.Awarded().empty());
        EXPECT_TRUE(AppStore::Get().Holdings().empty());
        game.Finish();
    }
    EXPECT_EQ(PrefsDatabase(data / "save.db").ReadAll().at("Gems"), PrefsDatabase::Entry(std::int64_t{PLAYER_COINS}));
}

} // namespace
} // namespace zorbel::test
