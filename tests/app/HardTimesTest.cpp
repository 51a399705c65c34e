// Journeys of a player through what a disk, a kill and a tampering hand do to the data folder, on real files: a disk of
// its own that fills up, file modes that hold for a player who is not root, a real SIGKILL, real hard links, a table
// changed under the game. Each row plays its lives, and a last life then starts the game and checks what was kept:
// the level, the coins, the boosts, and every purchase that the store answered, paid once.
//
// To add a row, add a `Journey` to JOURNEYS: its steps, each a script of lives played by the driver (with `kill`,
// `restart`, `disk full|free`, `read-only-save on|off` and the rest) and what is then done to the folder from outside
// the game; the purchases the store answered; and what the journey may cost, if anything. The row plays as a player who
// is not root unless it says otherwise, on a disk of its own when it asks for one.
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Content.h"
#include "platform/core/Json.h"
#include "platform/services/AppStore.h"
#include "platform/storage/Files.h"
#include "store/billing/BillingManager.h"
#include "support/GameLife.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace zorbel::test {
namespace {

namespace fs = std::filesystem;

/// The last life: the game starts on what the journey left and goes as far as the map.
constexpr std::string_view START = R"(greeters off
start
wait-for Buttons/Play 30
wait 1
tap Buttons/Play
wait-for Tabs/Map 30
wait 5
)";

/// One part of a journey: lives of the game, and then something done to its folder from outside.
struct Step {
    std::string script;
    std::function<void(const fs::path& data)> then = nullptr;
};

/// What the player has at the end of a journey.
struct Kept {
    int level = PLAYER_LEVEL;
    int bomb = PLAYER_BOMBS, fireball = PLAYER_FIREBALLS, magic = PLAYER_MAGIC;
};

struct Journey {
    const char* name;
    std::vector<Step> steps;
    /// The purchases that the store answered, each of which is paid once.
    int answered = 1;
    Kept kept = {};
    /// A disk of its own, as small as this, which the steps may fill; none is needed where zero.
    std::size_t diskKilobytes = 0;
    /// Root, whom file modes do not bind, rather than a player.
    bool asRoot = false;
};

/// Rows are named by their name alone.
void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.name;
}

std::string Script(std::initializer_list<std::string_view> parts) {
    std::string script;
    for (std::string_view part : parts)
        script += part;
    return script;
}

/// The save's journals, which a kill leaves behind and anyone may delete or damage.
void DeleteJournal(const fs::path& data) {
    for (const char* journal : {"save.db-wal", "save.db-shm"})
        fs::remove(data / journal);
}

/// What the store's small pouch is bought with on the map when the store cannot write its record: the purchase fails,
/// and the player is told so.
constexpr std::string_view POUCH_REFUSED = R"(open Store/CoinTile
wait 0.3
tap CoinTile
wait 0.3
store buy
wait 1
expect "Purchase failed"
wait 5
tap QelDialogUIPopUp/Panel/Close
wait 1
)";

/// The store's file and its copy, beside the folder.
const fs::path STORE_FILES[] = {"services/app-store.json", "services/app-store-copy.json"};

/// Keeps the store's files as they are now, to be put back later.
void KeepStoreFiles(const fs::path& data) {
    for (const fs::path& file : STORE_FILES)
        fs::copy_file(data / file, data.parent_path() / file.filename(), fs::copy_options::overwrite_existing);
}

/// Puts back the store's files that were kept: a store that never heard that the game gave what it delivered, as when
/// a kill fell between the save and the confirmation.
void PutBackStoreFiles(const fs::path& data) {
    for (const fs::path& file : STORE_FILES)
        fs::copy_file(data.parent_path() / file.filename(), data / file, fs::copy_options::overwrite_existing);
}

/// Fills every text of the store's own file with 10 MB, as a tampering hand did; its copy stays sound.
void FillStoreTexts(const fs::path& data) {
    const fs::path file = data / STORE_FILES[0];
    Value state = Json::Parse(Files::Read(file).value_or("{}"));
    const std::string huge(10 << 20, '7');
    state.Set("storeKey", huge);
    ASSERT_TRUE(state.Find("holdings"));
    for (Value& held : state.Find("holdings")->AsArray())
        for (const char* field : {"transactionId", "storeSpecificId", "receipt"})
            held.Set(field, huge);
    ASSERT_TRUE(Files::Write(file, Json::Write(state)));
}

/// Takes away the file that fills the disk, as the player who makes room.
void FreeTheDisk(const fs::path& data) {
    Files::Remove(data / "disk-filler");
}

const Journey JOURNEYS[] = {
    {"Sound", {{Script({PLAYER_ON_MAP, BUY_SMALL_POUCH, "pause\n"})}}},
    // Killed as it plays on after a purchase: the next start holds it.
    {"KilledAfterPurchase", {{Script({PLAYER_ON_MAP, BUY_SMALL_POUCH, "wait 1\nkill\n", START})}}},
    // Killed once the store was told, with the purchase's write perhaps only in the journal, which is then deleted.
    {"JournalDeletedAfterAKill",
     {{Script({PLAYER_ON_MAP, "restart\n", START, BUY_SMALL_POUCH, "kill\n"}), &DeleteJournal}}},
    // A coin pack bought on the map while the disk is full: the store cannot write its record, so the purchase fails
    // and nothing is paid; once there is room again, the next one goes through.
    {"FullDiskRefusesWhatTheStoreCannotRecord",
     {{Script({PLAYER_ON_MAP, "disk full\n", POUCH_REFUSED, "disk free\n", BUY_SMALL_POUCH, "pause\n"})}},
     1,
     {},
     16384},
    // The store wrote its record before the disk filled: the purchase is paid while the save cannot be written, and
    // after a kill and room made again the store delivers it once more, paid once.
    {"FullDiskKeepsTheAnsweredPurchaseWithTheStore",
     {{Script({PLAYER_ON_MAP, "store stall on\n", BUY_SMALL_POUCH, "disk full\nstore stall off\nwait 3\nkill\n"}),
       FreeTheDisk}},
     1,
     {},
     16384},
    // The store's file with 10 MB in each of its texts, the pouch that it answered in its sound copy.
    {"StoreFileWithHugeTexts",
     {{Script({PLAYER_ON_MAP, "store stall on\n", BUY_SMALL_POUCH, "kill\n"}), FillStoreTexts}}},
    // The pouch is paid and stored, the store is told of it too late, and the history is then emptied; its copy holds
    // the payment.
    {"EmptyHistory",
     {{Script({PLAYER_ON_MAP, "store stall on\n", BUY_SMALL_POUCH, "kill\n"}), KeepStoreFiles},
      {Script({START, "pause\n"}), PutBackStoreFiles},
      {Script({R"(pref BillingManager.PastTransaction "{\"Transactions\":[]}")", "\n", START, "pause\n"})}}},
};

/// The folder of a row, owned by the user it plays as, on a disk of its own where the row asks for one and the tests
/// may mount it. Unmounted and removed when it goes.
class RowFolder {
public:
    RowFolder(const Journey& journey, std::optional<uid_t> user) : root(DataFolder() / journey.name) {
        // The user of a row must reach its folder through the tests' own.
        fs::permissions(DataFolder(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directories(disk);
        if (journey.diskKilobytes > 0) {
            const std::string size = fmt::format("size={}k,mode=0755", journey.diskKilobytes);
            isOwnDisk = mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
        }
        fs::create_directories(data);
        if (user) {
            for (const fs::path& each : {disk, data})
                if (chown(each.c_str(), *user, *user) != 0)
                    ADD_FAILURE() << "cannot give " << each << " to user " << *user;
        }
    }
    ~RowFolder() {
        if (isOwnDisk)
            umount2(disk.c_str(), MNT_DETACH);
        std::error_code error;
        fs::remove_all(root, error);
    }
    RowFolder(const RowFolder&) = delete;
    RowFolder& operator=(const RowFolder&) = delete;

    const fs::path root, disk = root / "disk", data = disk / "data";
    bool isOwnDisk = false;
};

/// Plays a script's lives with the driver, as `user` where one is given, and answers what went wrong.
std::vector<std::string> Drive(const RowFolder& folder, const std::string& script, std::optional<uid_t> user,
                               int number) {
    const fs::path file = folder.root / fmt::format("step-{}.drive", number);
    const fs::path output = folder.root / fmt::format("step-{}.out", number);
    if (!Files::Write(file, script))
        return {"cannot write the script"};
    fs::permissions(folder.root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path drive = Content::Root().parent_path() / "zorbel-drive";
    const std::string as = user ? fmt::format("setpriv --reuid={0} --regid={0} --clear-groups ", *user) : "";
    const std::string command = fmt::format("{}'{}' --lenient --data '{}' '{}' >'{}' 2>&1", as, drive.string(),
                                            folder.data.string(), file.string(), output.string());
    const int status = std::system(command.c_str());
    const std::string told = Files::Read(output).value_or("");
    std::vector<std::string> faults;
    if (status != 0)
        faults.push_back(fmt::format("step {} ended with status {}:\n{}", number, status, told));
    else if (told.find("failure: ") != std::string::npos)
        faults.push_back(fmt::format("step {} caught a failure:\n{}", number, told));
    return faults;
}

int BoostCount(BoostType boost) {
    return BoostManager::Instance()->GetBoostCount(boost);
}

class HardTimes : public testing::TestWithParam<Journey> {};

TEST_P(HardTimes, KeepsWhatWasPaidFor) {
    const Journey& journey = GetParam();
    const std::optional<uid_t> user = journey.asRoot ? std::nullopt : OrdinaryUser();
    const RowFolder folder(journey, user);
    if (journey.diskKilobytes > 0 && !folder.isOwnDisk)
        GTEST_SKIP() << "no disk of its own can be mounted here";
    int number = 0;
    for (const Step& step : journey.steps) {
        ASSERT_THAT(Drive(folder, step.script, user, ++number), testing::IsEmpty());
        if (step.then)
            step.then(folder.data);
    }
    const Kept kept = journey.kept;
    const int answered = journey.answered;
    const auto check = [&](std::vector<std::string>& found) {
        const auto expect = [&](bool holds, std::string what) {
            if (!holds)
                found.push_back(std::move(what));
        };
        expect(UnlockManager::MaxLevelUnlocked() == kept.level,
               fmt::format("the level is {}, not {}", UnlockManager::MaxLevelUnlocked(), kept.level));
        const int coins = PLAYER_COINS + answered * SMALL_POUCH;
        expect(ItemManager::Gems == coins, fmt::format("the coins are {}, not {}", ItemManager::Gems, coins));
        expect(BoostCount(BoostType::Bomb) == kept.bomb && BoostCount(BoostType::Fireball) == kept.fireball &&
                   BoostCount(BoostType::Magic) == kept.magic,
               fmt::format("the boosts are {}, {} and {}", BoostCount(BoostType::Bomb), BoostCount(BoostType::Fireball),
                           BoostCount(BoostType::Magic)));
        const auto paid = BillingManager::Instance()->PastTransactions.Awarded().size();
        expect(paid == static_cast<std::size_t>(answered),
               fmt::format("the history holds {} purchases, not {}", paid, answered));
        expect(AppStore::Get().Holdings().empty(), "the store still holds a purchase");
    };
    EXPECT_THAT(GameLife(folder.data, START, check, {.user = user}).Faults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journeys, HardTimes, testing::ValuesIn(JOURNEYS),
                         [](const testing::TestParamInfo<Journey>& row) { return std::string(row.param.name); });

} // namespace
} // namespace zorbel::test
