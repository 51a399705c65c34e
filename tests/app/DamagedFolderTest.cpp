// Each file that the game keeps in its data folder, damaged in each way that a disk, a crash or a tampering hand can
// damage it, and the game started on it: it starts, or stops with a message that names what to mend; it touches
// nothing outside the folder; and it keeps what could be kept of the player's level, coins, boosts and purchases.
#include "driver/Driver.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Json.h"
#include "platform/services/AppStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/PrefsDatabase.h"
#include "store/billing/BillingManager.h"
#include "store/billing/TransactionHistory.h"
#include "support/GameLife.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <thread>

namespace zorbel::test {
namespace {

namespace fs = std::filesystem;

/// The player whose folder is damaged: past level 50, with coins, boosts, a bought coin pack and a live event; and, as
/// the test adds, a pouch of coins that the store has answered and the game not yet delivered.
const std::string PLAYER = fmt::format("{}{}pause\n", PLAYER_ON_MAP, BUY_SMALL_POUCH);

/// After the damage: the game starts and goes as far as the map.
constexpr std::string_view START = R"(start
wait-for Buttons/Play 30
wait 1
tap Buttons/Play
wait-for Tabs/Map 30
wait 2
pause
)";

/// A report is only ever added to, a journal of the save holds only what its last life had not yet put into it, and the
/// game's log is made anew at each start, so these take only the damages of what stands in their place.
enum Kind { SaveFile, JsonFile, Journal, Report, GameLog };

struct StoredFile {
    const char* path;
    Kind kind = JsonFile;
};

const StoredFile FILES[] = {
    {"save.db", SaveFile},
    {"save-copy.db", SaveFile},
    {"save.db-wal", Journal},
    {"save.db-shm", Journal},
    {"settings.json"},
    {"services/app-store.json"},
    {"services/app-store-copy.json"},
    {"services/adverts.json"},
    {"services/app-open-adverts.json"},
    {"services/consent.json"},
    {"services/notifications.json"},
    {"services/identity.json"},
    {"services/identity-cache.json"},
    {"services/datasets.json"},
    {"services/game-services.json"},
    {"services/social.json"},
    {"services/rating-prompt.json"},
    {"services/remote-config.json"},
    {"services/device-time.json"},
    {"cloud/identity-pool.json"},
    {"cloud/datasets.json"},
    {"reports/events.jsonl", Report},
    // Behind a folder under the name of the last run's log, so that what stands in its place cannot be moved away.
    {"zorbel.log", GameLog},
};

/// What the player still has after a start on the damaged folder; none for what must be as it was.
struct Kept {
    std::optional<int> level, bomb;
    bool boostsLost = false;
};

struct Damage {
    const char* name;
    /// Makes the damaged file from the sound one, if there is one.
    std::string (*make)(const std::optional<std::string>& sound);
    /// For the save, the damage is done to one of its entries: this key gets the text.
    const char* saveKey = nullptr;
    Kept kept = {};
    /// What stands at the file's place in place of a file.
    enum { File, Directory, LinkOutside, DanglingLink, Pipe, FolderLinkOutside, HardLinkOutside } place = File;
};

std::string Half(const std::optional<std::string>& sound) {
    return sound ? sound->substr(0, sound->size() / 2) : "";
}
std::string Text(const char* text) {
    return text;
}

const Damage DAMAGES[] = {
    {"Garbage", [](const auto&) { return Text("\xff{oops\x01"); }},
    {"Half", &Half},
    {"Empty", [](const auto&) { return Text(""); }},
    {"List", [](const auto&) { return Text("[1,2]"); }, "ppKeyBoostPurchased", {.boostsLost = true}},
    // One bad field costs only that field; a highest level that the game never stores is rebuilt from the levels won.
    {"WrongTypes",
     [](const auto&) { return Text(R"({"Bomb":"five","Fireball":3,"Magic":2})"); },
     "ppKeyBoostPurchased",
     {.bomb = 0}},
    {"Huge", [](const auto&) { return Text("9223372036854775807"); }, "MaxUnlockedLevel"},
    {"Negative", [](const auto&) { return Text("-3"); }, "MaxUnlockedLevel"},
    {"NaN", [](const auto&) { return Text("NaN"); }, "MaxUnlockedLevel"},
    {"TenMegabyteString", [](const auto&) { return "\"" + std::string(10 << 20, 'x') + "\""; }, "MaxUnlockedLevel"},
    {"Directory", nullptr, nullptr, {}, Damage::Directory},
    {"LinkOutside", nullptr, nullptr, {}, Damage::LinkOutside},
    {"DanglingLink", nullptr, nullptr, {}, Damage::DanglingLink},
    // Read or written, a pipe would keep the game waiting for its other end.
    {"Pipe", nullptr, nullptr, {}, Damage::Pipe},
    // The file, as sound as it was, is also a name of a file outside, which a write through it would change.
    {"HardLinkOutside", nullptr, nullptr, {}, Damage::HardLinkOutside},
    // The file's folder is moved outside, and a link to it left in its place.
    {"FolderLinkOutside", nullptr, nullptr, {}, Damage::FolderLinkOutside},
};

/// The damages that mean something for a file of its kind: a save is a database, whose entries take the damages of
/// JSON texts.
bool Applies(const StoredFile& file, const Damage& damage) {
    // Once for each folder of the data folder's own.
    if (damage.place == Damage::FolderLinkOutside) {
        const fs::path folder = fs::path(file.path).parent_path();
        return !folder.empty() && &file == &*std::ranges::find_if(FILES, [&](const StoredFile& each) {
            return fs::path(each.path).parent_path() == folder;
        });
    }
    if (file.kind == Journal || file.kind == Report || file.kind == GameLog)
        return damage.place != Damage::File;
    return file.kind == JsonFile || damage.saveKey == nullptr || std::string_view(file.path) == "save.db";
}

struct Row {
    const StoredFile* file;
    const Damage* damage;
    std::string Name() const {
        std::string name = std::string(file->path) + damage->name;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    }
};

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const StoredFile& file : FILES)
        for (const Damage& damage : DAMAGES)
            if (Applies(file, damage))
                rows.push_back({&file, &damage});
    return rows;
}

/// Everything under a folder, with each file's bytes; links are listed by where they lead.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> found;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().lexically_relative(folder).string();
        if (it->is_symlink())
            found[name] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_regular_file())
            found[name] = Files::Read(it->path()).value_or("(unreadable)");
    }
    return found;
}

int BoostCount(BoostType boost) {
    return BoostManager::Instance()->GetBoostCount(boost);
}

/// What lies in a row's folder beside the data folder.
std::map<std::string, std::string> Outside(const fs::path& rowFolder) {
    auto found = Contents(rowFolder);
    std::erase_if(found, [](const auto& entry) { return entry.first.starts_with("data"); });
    return found;
}

/// Lays the sound folder out for a row, with a file beside it, and damages it.
void LayOutDamaged(const Row& row, const fs::path& sound, const fs::path& rowFolder) {
    const fs::path folder = rowFolder / "data", outside = rowFolder / "outside.txt";
    fs::create_directories(rowFolder);
    fs::copy(sound, folder, fs::copy_options::recursive);
    Files::Write(outside, std::string_view("not the game's"));
    const fs::path damaged = folder / row.file->path;
    const std::optional<std::string> soundText = Files::Read(damaged);
    fs::create_directories(damaged.parent_path());
    const Damage& damage = *row.damage;
    if (row.file->kind == GameLog)
        fs::create_directories(damaged.string() + ".previous/inside");
    if (damage.saveKey && row.file->kind == SaveFile) {
        auto entries = PrefsDatabase(damaged).ReadAll();
        const std::string text = damage.make(soundText);
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        entries[damage.saveKey] = error == std::errc() && end == text.data() + text.size()
                                      ? PrefsDatabase::Entry(number)
                                      : PrefsDatabase::Entry(text);
        PrefsDatabase::Create(damaged, entries);
    } else if (damage.place == Damage::File) {
        Files::Write(damaged, damage.make(soundText));
    } else if (damage.place == Damage::HardLinkOutside) {
        const fs::path linked = rowFolder / ("linked-" + damaged.filename().string());
        if (!soundText)
            Files::Write(damaged, "not the game's");
        fs::rename(damaged, linked);
        fs::create_hard_link(linked, damaged);
    } else if (damage.place == Damage::FolderLinkOutside) {
        const fs::path moved = rowFolder / ("moved-" + damaged.parent_path().filename().string());
        fs::rename(damaged.parent_path(), moved);
        fs::create_symlink(moved, damaged.parent_path());
    } else {
        fs::remove(damaged);
        if (damage.place == Damage::Directory)
            fs::create_directories(damaged / "inside");
        else if (damage.place == Damage::Pipe)
            mkfifo(damaged.c_str(), 0600);
        else
            fs::create_symlink(damage.place == Damage::LinkOutside ? outside : rowFolder / "nowhere", damaged);
    }
}

TEST(DamagedFolder, EachFileDamagedEachWayCostsOnlyWhatItHeld) {
    const fs::path root = DataFolder() / "rows";
    const fs::path sound = root / "sound";
    ASSERT_THAT(GameLife(sound, PLAYER, [](std::vector<std::string>&) {}).Faults(), testing::IsEmpty());
    const PrefsDatabase::Entries played = PrefsDatabase(sound / "save.db").ReadAll();
    const auto paid = static_cast<int>(std::get<std::int64_t>(played.at("Gems")));
    ASSERT_GT(paid, PLAYER_COINS) << "the coin pack was not paid";
    std::vector<std::string> delivered;
    const Value history = Json::Parse(std::get<std::string>(played.at(TransactionHistory::PP_KEY)));
    for (const Value& each : history.Find("Transactions")->AsArray())
        delivered.push_back(each.Find("TransactionId")->AsText());
    ASSERT_EQ(delivered.size(), 1);
    // The answered pouch, in the store's file and in its copy.
    Value store = Json::Parse(*Files::Read(sound / "services/app-store.json"));
    const std::int64_t order = store.Find("lastOrder")->AsInt() + 1;
    const std::string answered = fmt::format("LOCAL.{}.{:06}", store.Find("storeKey")->AsText(), order);
    store.Set("lastOrder", order);
    store.Set("holdings", Value::Array{Json::Parse(fmt::format(
                              R"({{"transactionId":"{}","storeSpecificId":"games.zorbel.coins.small","type":0,)"
                              R"("pending":true,"receipt":""}})",
                              answered))});
    for (const char* file : {"services/app-store.json", "services/app-store-copy.json"})
        ASSERT_TRUE(Files::Write(sound / file, Json::Write(store, {.indented = true})));
    // Delivered at the next start, and paid once.
    delivered.push_back(answered);

    // A few lives at once, each of a row.
    constexpr std::size_t AT_ONCE = 3;
    const std::vector<Row> rows = Rows();
    for (std::size_t first = 0; first < rows.size(); first += AT_ONCE) {
        std::vector<std::pair<const Row*, std::unique_ptr<GameLife>>> lives;
        std::vector<std::map<std::string, std::string>> outsideBefore;
        for (const Row& row : std::span(rows).subspan(first, std::min(AT_ONCE, rows.size() - first))) {
            const fs::path rowFolder = root / row.Name();
            LayOutDamaged(row, sound, rowFolder);
            outsideBefore.push_back(Outside(rowFolder));
            const Kept kept = row.file->kind == SaveFile ? row.damage->kept : Kept{};
            const auto check = [&paid, &delivered, kept](std::vector<std::string>& found) {
                const auto expect = [&](bool holds, std::string what) {
                    if (!holds)
                        found.push_back(std::move(what));
                };
                expect(UnlockManager::MaxLevelUnlocked() == kept.level.value_or(PLAYER_LEVEL),
                       fmt::format("the level is {}", UnlockManager::MaxLevelUnlocked()));
                const int coins = paid + SMALL_POUCH;
                expect(ItemManager::Gems == coins, fmt::format("the coins are {}, not {}", ItemManager::Gems, coins));
                if (!kept.boostsLost)
                    expect(BoostCount(BoostType::Bomb) == kept.bomb.value_or(5) &&
                               BoostCount(BoostType::Fireball) == 3 && BoostCount(BoostType::Magic) == 2,
                           fmt::format("the boosts are {}, {} and {}", BoostCount(BoostType::Bomb),
                                       BoostCount(BoostType::Fireball), BoostCount(BoostType::Magic)));
                for (const std::string& id : delivered)
                    expect(BillingManager::Instance()->PastTransactions.AwardedTransactionContains(id),
                           fmt::format("{} is not in the purchase history", id));
                expect(AppStore::Get().Holdings().empty(), "the store still holds a purchase");
            };
            // The game may stop on a folder or a link where a file should be, naming its folder. A pipe is damage
            // like any other, as is whatever stands where a journal of the save, a report or the log would be.
            const bool mayStop = row.damage->place != Damage::File && row.damage->place != Damage::Pipe &&
                                 row.damage->place != Damage::HardLinkOutside && row.file->kind != Report &&
                                 row.file->kind != GameLog;
            lives.emplace_back(&row, std::make_unique<GameLife>(rowFolder / "data", START, check,
                                                                GameLife::Options{.mayStop = mayStop}));
        }
        for (std::size_t i = 0; i < lives.size(); ++i) {
            const Row& row = *lives[i].first;
            SCOPED_TRACE(row.Name());
            const fs::path rowFolder = root / row.Name();
            EXPECT_THAT(lives[i].second->Faults(), testing::IsEmpty());
            EXPECT_EQ(Outside(rowFolder), outsideBefore[i]) << "something outside the folder was touched";
            // What was set aside or left out is told in the game's own log.
            const std::string log = Files::Read(rowFolder / "data/zorbel.log").value_or("");
            const std::string_view file = row.file->path, way = row.damage->name;
            if (file == "save.db" && !row.damage->saveKey &&
                (row.damage->place == Damage::File || row.damage->place == Damage::Pipe ||
                 row.damage->place == Damage::HardLinkOutside))
                EXPECT_THAT(log, testing::HasSubstr("save-damaged-1.db"));
            if (file == "settings.json" && row.damage->place == Damage::File && way != "WrongTypes")
                EXPECT_THAT(log, testing::HasSubstr("settings.json is broken"));
            // Only a folder in its place leaves the game without its log.
            if (row.file->kind == GameLog && row.damage->place != Damage::Directory)
                EXPECT_THAT(log, testing::HasSubstr("info: "));
            fs::remove_all(rowFolder);
        }
    }
}

} // namespace
} // namespace zorbel::test
