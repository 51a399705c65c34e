// Journeys of a player through what a disk, a kill and a tampering hand do to the data folder, on real files: a disk of
// its own that fills up, file modes that hold for a player who is not root, a real SIGKILL, real hard links, a table
// changed under the game. Each row plays its lives, and a last life then starts the game, buys a pouch and checks what
// was kept: the level, the coins, the boosts, and every purchase that the store answered, paid once and on the disk;
// and that nothing beside the data folder changed.
//
// To add a row, add a `Journey` to JOURNEYS: its steps, each a script of lives played by the driver (with `kill`,
// `restart`, `disk full|free`, `read-only-save on|off` and the rest) and then what is done to the folder from outside
// the game, as root; the purchases the store answered; what the journey may cost, if anything; and what the game must
// say of it. The row plays as a player who is not root unless it says otherwise, on a disk of its own when it asks for
// one. What a step plants outside the data folder goes into the row's `outside` folder, which must stay as it was.
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Content.h"
#include "platform/core/Json.h"
#include "platform/services/AppStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/PrefsDatabase.h"
#include "store/billing/BillingManager.h"
#include "support/GameLife.h"
#include "support/Harness.h"
#include "support/SmallDisk.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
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

/// Where a row plays: the data folder, and a folder beside it for what is planted outside.
struct Places {
    fs::path data, outside;
};

/// One part of a journey: lives of the game, and then something done to its folder from outside.
struct Step {
    std::string script;
    std::function<void(const Places&)> then = nullptr;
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
    /// What the game must have said, on the terminal of a life or in the last life's log.
    std::vector<std::string> told = {};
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
void DeleteJournal(const Places& places) {
    for (const char* journal : {"save.db-wal", "save.db-shm"})
        fs::remove(places.data / journal);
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

/// A life that goes to the map at once, buys the store's small pouch and is killed while its coins fly, so that they
/// wait for the next life among the pending gifts.
constexpr std::string_view POUCH_KILLED_IN_FLIGHT = R"(greeters off
start
wait-for Buttons/Play 30
wait 1
tap Buttons/Play
wait-for Tabs/Map 30
wait 2
open Store/CoinTile
wait 0.3
tap CoinTile
wait 0.3
store buy
wait 0.4
kill
)";

/// The store's file and its copy, beside the folder.
const fs::path STORE_FILES[] = {"services/app-store.json", "services/app-store-copy.json"};

/// Keeps the store's files as they are now, to be put back later.
void KeepStoreFiles(const Places& places) {
    const fs::path& data = places.data;
    for (const fs::path& file : STORE_FILES)
        fs::copy_file(data / file, data.parent_path() / file.filename(), fs::copy_options::overwrite_existing);
}

/// Puts back the store's files that were kept: a store that never heard that the game gave what it delivered, as when
/// a kill fell between the save and the confirmation.
void PutBackStoreFiles(const Places& places) {
    const fs::path& data = places.data;
    for (const fs::path& file : STORE_FILES)
        fs::copy_file(data.parent_path() / file.filename(), data / file, fs::copy_options::overwrite_existing);
}

/// Fills every text of the store's own file with 10 MB, as a tampering hand did; its copy stays sound.
void FillStoreTexts(const Places& places) {
    const fs::path& data = places.data;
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
void FreeTheDisk(const Places& places) {
    const fs::path& data = places.data;
    Files::Remove(data / "disk-filler");
}
/// Gives a file of the folder a second name outside it, where the file now lives, with what it held: a game that
/// writes through the name in the folder changes the file outside.
std::function<void(const Places&)> LinkOutside(const char* name) {
    return [name](const Places& places) {
        const fs::path file = places.data / name, outside = places.outside / name;
        if (!fs::exists(file))
            Files::Write(file, "not the game's");
        fs::copy_file(file, outside);
        fs::remove(file);
        fs::create_hard_link(outside, file);
    };
}

/// Runs a statement on the save as another program or version would, leaving its table of another shape; with
/// `keepJournals`, it leaves the save's journals as a kill does.
std::function<void(const Places&)> ChangeTable(const char* sql, bool keepJournals = false) {
    return [sql, keepJournals](const Places& places) {
        sqlite3* save = nullptr;
        const bool opened = sqlite3_open((places.data / "save.db").c_str(), &save) == SQLITE_OK;
        int keep = keepJournals ? 1 : 0;
        if (opened)
            sqlite3_file_control(save, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
        char* failure = nullptr;
        if (!opened || sqlite3_exec(save, sql, nullptr, nullptr, &failure) != SQLITE_OK)
            ADD_FAILURE() << "cannot change the save's table: " << (failure ? failure : sqlite3_errmsg(save));
        sqlite3_free(failure);
        sqlite3_close(save);
    };
}

/// Takes away the right to make, rename or remove a file in the data folder, as its player may; the files in it can be
/// written still. The driver's `read-only-folder off` gives it back.
void CloseTheFolder(const Places& places) {
    fs::permissions(places.data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

/// The player's save made and quit, so that the save itself holds it and its copy is renewed.
const std::string SAVED_PLAYER = Script({PLAYER_ON_MAP, BUY_SMALL_POUCH, "restart\n"});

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
     {},
     16384},
    // The store wrote its record before the disk filled: the purchase is paid while the save cannot be written, and
    // after a kill and room made again the store delivers it once more, paid once.
    {"FullDiskKeepsTheAnsweredPurchaseWithTheStore",
     {{Script({PLAYER_ON_MAP, "store stall on\n", BUY_SMALL_POUCH, "disk full\nstore stall off\nwait 3\nkill\n"}),
       FreeTheDisk}},
     1,
     {},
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
    // The save is made read-only while the game plays, the game started again on it, and a purchase made; then it is
    // made writable while the game plays. The journals that the game made meanwhile cannot be written either, and
    // the game makes them anew: its writes go through again, and the purchase is delivered once.
    {"ReadOnlySpell",
     {{Script({PLAYER_ON_MAP, "read-only-save on\nrestart\n", START, BUY_SMALL_POUCH, "restart\n", START,
               "read-only-save off\nwait 10\nrestart\n"})}},
     1,
     {},
     {"save.db cannot be written: Permission denied", "save.db-shm could not be written"}},
    // A file of the save that is also the name of a file outside the folder is never written through: the save is set
    // aside as a damaged one and its copy used; a journal is taken away.
    {"SaveHardLinked",
     {{SAVED_PLAYER, LinkOutside("save.db")}},
     1,
     {},
     {"save.db is damaged (", "is also the name of another file"}},
    {"CopyHardLinked", {{SAVED_PLAYER, LinkOutside("save-copy.db")}}},
    {"JournalHardLinked",
     {{SAVED_PLAYER, LinkOutside("save.db-wal")}},
     1,
     {},
     {"save.db-wal is not a file of the saved game's own"}},
    {"JournalIndexHardLinked", {{SAVED_PLAYER, LinkOutside("save.db-shm")}}},
    // A table of another shape, as another program or version could leave it, is damage: the save is set aside and the
    // copy used, and the log says why.
    {"TableWithAColumnMore",
     {{SAVED_PLAYER, ChangeTable("ALTER TABLE prefs ADD COLUMN note TEXT")}},
     1,
     {},
     {"the table prefs has a column that the game's has not, note"}},
    {"TableWithAColumnLess",
     {{SAVED_PLAYER, ChangeTable("ALTER TABLE prefs DROP COLUMN is_bool")}},
     1,
     {},
     {"the table prefs has no column is_bool"}},
    {"TableInAnotherOrder",
     {{SAVED_PLAYER, ChangeTable("CREATE TABLE other (value NOT NULL, key TEXT PRIMARY KEY, is_bool INTEGER NOT NULL);"
                                 "INSERT INTO other (value, key, is_bool) SELECT value, key, is_bool FROM prefs;"
                                 "DROP TABLE prefs; ALTER TABLE other RENAME TO prefs")}},
     1,
     {},
     {"the column 1 of the table prefs is value"}},
    {"TableOfAnotherType",
     {{SAVED_PLAYER, ChangeTable("CREATE TABLE other (key TEXT PRIMARY KEY, value NOT NULL, is_bool TEXT NOT NULL);"
                                 "INSERT INTO other (key, value, is_bool) SELECT key, value, is_bool FROM prefs;"
                                 "DROP TABLE prefs; ALTER TABLE other RENAME TO prefs")}},
     1,
     {},
     {"the column 3 of the table prefs is is_bool TEXT"}},
    // A key column that is not the table's key, or not the whole of it, would take a second row for a key.
    {"TableWhoseKeyIsNotItsKey",
     {{SAVED_PLAYER, ChangeTable("CREATE TABLE other (key TEXT, value NOT NULL, is_bool INTEGER NOT NULL);"
                                 "INSERT INTO other (key, value, is_bool) SELECT key, value, is_bool FROM prefs;"
                                 "DROP TABLE prefs; ALTER TABLE other RENAME TO prefs")}},
     1,
     {},
     {"the column key of the table prefs is not its key"}},
    {"TableWithAKeyOfTwoColumns",
     {{SAVED_PLAYER,
       ChangeTable("CREATE TABLE other (key TEXT, value NOT NULL, is_bool INTEGER NOT NULL, PRIMARY KEY (key, value));"
                   "INSERT INTO other (key, value, is_bool) SELECT key, value, is_bool FROM prefs;"
                   "DROP TABLE prefs; ALTER TABLE other RENAME TO prefs")}},
     1,
     {},
     {"the column value of the table prefs is a part of its key"}},
    {"TableWithATriggerThatFailsWrites",
     {{SAVED_PLAYER,
       ChangeTable("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END")}},
     1,
     {},
     {"the table prefs has a trigger that the game's has not, refuse"}},
    {"TableWithAnIndexThatFailsWrites",
     {{SAVED_PLAYER, ChangeTable("CREATE INDEX refuse_coins ON prefs (abs(CASE WHEN key = 'Gems' AND value <> "
                                 "690 THEN -9223372036854775808 ELSE 0 END))")}},
     1,
     {},
     {"the table prefs has a index that the game's has not, refuse_coins"}},
    // A key of the save damaged while the game is closed, to another type or to a number the game never stores, is
    // taken from the save's last good copy, and the log names it.
    {"CoinsOfAnotherType",
     {{SAVED_PLAYER, ChangeTable("UPDATE prefs SET value = 'lots' WHERE key = 'Gems'")}},
     1,
     {},
     {"\"Gems\" is not a whole number"}},
    // The same in a folder where the game cannot make a file, as the journals that a kill left let it write the save:
    // the copy is still read, and once the folder can be written again a pause keeps the good coins in it, which give
    // them back when the save's are damaged once more.
    {"CoinsOfAnotherTypeInAFolderThatCannotBeWritten",
     {{SAVED_PLAYER,
       [](const Places& places) {
           ChangeTable("UPDATE prefs SET value = 'lots' WHERE key = 'Gems'", true)(places);
           CloseTheFolder(places);
       }},
      {Script({START, "read-only-folder off\npause\n"}),
       ChangeTable("UPDATE prefs SET value = 'lots' WHERE key = 'Gems'")}},
     1,
     {},
     {R"("Gems" is not a whole number (it held "lots"), so it is taken from the last good copy)"}},
    {"NegativeBoosts",
     {{SAVED_PLAYER, ChangeTable("UPDATE prefs SET value = '{\"Bomb\":-3,\"Fireball\":3,\"Magic\":2}' "
                                 "WHERE key = 'ppKeyBoostPurchased'")}},
     1,
     {},
     {"\"ppKeyBoostPurchased\" holds a negative count"}},
    {"LevelPastTheLast",
     {{SAVED_PLAYER, ChangeTable("UPDATE prefs SET value = 99999 WHERE key = 'MaxUnlockedLevel'")}},
     1,
     {},
     {"The highest unlocked level was damaged"}},
    // Remote values out of their ranges keep their built-in defaults, and cost the player nothing.
    {"RemoteValuesOutOfRange",
     {{Script({"remote ad_level \"NaN\"\nremote boost_price_multiplier -2\nremote rewarded_ad_level \"1e30\"\n",
               SAVED_PLAYER, START, "pause\n"})}},
     1,
     {},
     {"The remote value of \"ad_level\""}},
    // Lives that all start at one moment of the clock, each of which buys a pouch and is killed while its coins fly:
    // each life's gift must differ from the one that the life before left waiting.
    {"LivesStartedAtOneMoment",
     {{Script({PLAYER_ON_MAP, "pause\n"})},
      {std::string(POUCH_KILLED_IN_FLIGHT)},
      {std::string(POUCH_KILLED_IN_FLIGHT)},
      {std::string(POUCH_KILLED_IN_FLIGHT)}},
     3},
};

/// The folder of a row, owned by the user it plays as, on a disk of its own where the row asks for one and the tests
/// may mount it, with a folder outside it for what the steps plant there. Removed when it goes.
class RowFolder {
public:
    RowFolder(const Journey& journey, std::optional<uid_t> user)
        : root(DataFolder() / journey.name), disk(root / "disk", journey.diskKilobytes) {
        // The user of a row must reach its folder through the tests' own.
        for (const fs::path& each : {DataFolder(), root})
            fs::permissions(each, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directories(places.data);
        fs::create_directories(places.outside);
        if (user) {
            for (const fs::path& each : {disk.Folder(), places.data})
                if (chown(each.c_str(), *user, *user) != 0)
                    ADD_FAILURE() << "cannot give " << each << " to user " << *user;
        }
    }
    ~RowFolder() {
        std::error_code error;
        fs::remove_all(root, error);
    }
    RowFolder(const RowFolder&) = delete;
    RowFolder& operator=(const RowFolder&) = delete;

    const fs::path root;
    const SmallDisk disk;
    const Places places{disk.Folder() / "data", root / "outside"};
};

/// Every file under a folder, with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        found[entry.path().lexically_relative(folder).string()] = Files::Read(entry.path()).value_or("(unreadable)");
    return found;
}

/// Plays a script's lives with the driver, as `user` where one is given, and answers what went wrong; what the lives
/// said goes to `told`.
std::vector<std::string> Drive(const RowFolder& folder, const std::string& script, std::optional<uid_t> user,
                               int number, std::string& told) {
    const fs::path file = folder.root / fmt::format("step-{}.drive", number);
    const fs::path output = folder.root / fmt::format("step-{}.out", number);
    if (!Files::Write(file, script))
        return {"cannot write the script"};
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path drive = Content::Root().parent_path() / "zorbel-drive";
    const std::string as = user ? fmt::format("setpriv --reuid={0} --regid={0} --clear-groups ", *user) : "";
    const std::string command =
        fmt::format("{}{}'{}' --lenient --data '{}' '{}' >'{}' 2>&1", folder.disk.Environment(), as, drive.string(),
                    folder.places.data.string(), file.string(), output.string());
    const int status = std::system(command.c_str());
    const std::string said = Files::Read(output).value_or("");
    told += said;
    std::vector<std::string> faults;
    if (status != 0)
        faults.push_back(fmt::format("step {} ended with status {}:\n{}", number, status, said));
    else if (said.find("failure: ") != std::string::npos)
        faults.push_back(fmt::format("step {} caught a failure:\n{}", number, said));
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
    std::string told;
    int number = 0;
    for (const Step& step : journey.steps) {
        ASSERT_THAT(Drive(folder, step.script, user, ++number, told), testing::IsEmpty());
        if (step.then)
            step.then(folder.places);
    }
    const auto outside = Contents(folder.places.outside);
    const Kept kept = journey.kept;
    // With one more bought in the last life, which must reach the disk as any write does.
    const int answered = journey.answered + 1;
    const int coins = PLAYER_COINS + answered * SMALL_POUCH;
    const auto check = [&](std::vector<std::string>& found) {
        const auto expect = [&](bool holds, std::string what) {
            if (!holds)
                found.push_back(std::move(what));
        };
        expect(UnlockManager::MaxLevelUnlocked() == kept.level,
               fmt::format("the level is {}, not {}", UnlockManager::MaxLevelUnlocked(), kept.level));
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
    const std::string last = Script({START, BUY_SMALL_POUCH, "pause\n"});
    EXPECT_THAT(GameLife(folder.places.data, last, check, {.user = user}).Faults(), testing::IsEmpty());
    // What the last life held reached the disk.
    EXPECT_EQ(PrefsDatabase(folder.places.data / "save.db").ReadAll().at("Gems"),
              PrefsDatabase::Entry(std::int64_t{coins}));
    EXPECT_EQ(Contents(folder.places.outside), outside) << "a file outside the data folder changed";
    told += Files::Read(folder.places.data / "zorbel.log").value_or("");
    for (const std::string& words : journey.told)
        EXPECT_THAT(told, testing::HasSubstr(words));
}

INSTANTIATE_TEST_SUITE_P(Journeys, HardTimes, testing::ValuesIn(JOURNEYS),
                         [](const testing::TestParamInfo<Journey>& row) { return std::string(row.param.name); });

} // namespace
} // namespace zorbel::test
