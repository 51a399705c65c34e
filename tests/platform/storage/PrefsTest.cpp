#include "platform/storage/Prefs.h"

#include "platform/core/Value.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "platform/storage/SavedGame.h"
#include "platform/storage/SettingsFile.h"
#include "support/Harness.h"
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <functional>
#include <sstream>
#include <thread>

namespace zorbel {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

/// Milliseconds that each sync of a thread other than the tests' own takes, as a slow disk's would; none while 0.
std::atomic<int> slowSyncs{0};
const std::thread::id testThread = std::this_thread::get_id();

template <class Sync>
int SyncSlowly(const char* name, int handle) {
    if (const int milliseconds = slowSyncs.load(); milliseconds > 0 && std::this_thread::get_id() != testThread)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return reinterpret_cast<Sync*>(dlsym(RTLD_NEXT, name))(handle);
}

} // namespace
} // namespace zorbel

extern "C" int fsync(int handle) {
    return zorbel::SyncSlowly<int(int)>("fsync", handle);
}
extern "C" int fdatasync(int handle) {
    return zorbel::SyncSlowly<int(int)>("fdatasync", handle);
}

namespace zorbel {

/// Makes a file or folder read-only for as long as it lives, in a way that root obeys too where the file system can.
class ReadOnly {
public:
    explicit ReadOnly(const std::filesystem::path& path)
        : path(path), mode(std::filesystem::status(path).permissions()),
          handle(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (geteuid() != 0) {
            works = chmod(path.c_str(), S_IRUSR | S_IXUSR) == 0;
        } else if (ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0) {
            const int immutable = flags | FS_IMMUTABLE_FL;
            works = ioctl(handle, FS_IOC_SETFLAGS, &immutable) == 0;
        }
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly() {
        if (works && geteuid() == 0)
            ioctl(handle, FS_IOC_SETFLAGS, &flags);
        else if (works)
            std::filesystem::permissions(path, mode);
        close(handle);
    }

    bool works = false;

private:
    std::filesystem::path path;
    std::filesystem::perms mode;
    int handle;
    int flags = 0;
};

class PrefsOnDisk : public testing::Test {
protected:
    void Open() {
        Prefs::Open([this](const std::string& message) { problems.push_back(message); });
    }

    void SaveCoins(int coins) {
        Open();
        Prefs::SetInt("coins", coins);
        Prefs::Close();
    }

    /// The coins that the save holds by itself, without its journal, as a kill and a deleted journal leave it.
    std::int64_t CoinsInTheSaveAlone() const {
        const std::filesystem::path alone = Paths::Data() / "alone.db";
        Files::Remove(alone);
        std::filesystem::copy_file(save, alone);
        const auto entries = PrefsDatabase(alone).ReadAll();
        const auto found = entries.find("coins");
        return found == entries.end() ? -1 : std::get<std::int64_t>(found->second);
    }

    /// Waits until the save's own thread holds the save, as it does only while it begins the journal again. It reads
    /// the system's list of locks for the one that the database takes on the journal's index for a write, rather than
    /// take that lock itself: a probe that held it for a moment as the thread began would make the thread leave the
    /// journal as it is, so that no hold ever came; nor does it open the index, whose closing would drop the locks of
    /// the game.
    bool UntilTheSavesOwnThreadHoldsIt() const {
        // The byte of the index that a writer locks, after the bytes that the database keeps for other uses.
        const std::string writeLock = " 120 120";
        struct stat index{};
        if (stat((save.string() + "-shm").c_str(), &index) != 0)
            return false;
        const std::string inode = fmt::format(":{}", index.st_ino);
        const auto isHeld = [&] {
            std::istringstream locks(Files::Read("/proc/locks").value_or(""));
            for (std::string line; std::getline(locks, line);)
                if (line.find("->") == std::string::npos && line.find(" WRITE ") != std::string::npos &&
                    line.find(inode + writeLock) != std::string::npos)
                    return true;
            return false;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            if (isHeld())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    /// Real frames, one every 16 ms, on the real clock.
    static void RunRealSeconds(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            test::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    test::LogCapture log;
    std::vector<std::string> problems;
    const std::filesystem::path save = Paths::Data() / "save.db";
};

TEST_F(PrefsOnDisk, KeepsEveryKindOfEntry) {
    const std::string awkward("12\0'; DROP TABLE prefs; é", 26);
    Open();
    Prefs::SetString("old", "x");
    Prefs::Flush();
    Prefs::DeleteAll();
    Prefs::SetLong("long", INT64_MIN);
    Prefs::SetBool("bool", true);
    Prefs::SetString("digits", "12");
    Prefs::SetString(awkward, awkward);
    Prefs::Close();

    Open();
    EXPECT_FALSE(Prefs::HasKey("old"));
    EXPECT_EQ(Prefs::GetLong("long"), INT64_MIN);
    EXPECT_EQ(Prefs::Get("bool"), Value(true));
    EXPECT_EQ(Prefs::GetInt("digits", -1), -1);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_THAT(problems, IsEmpty());
}

// A copy is written once from its start to its end, as a pause renews it: beside the row that it builds whole, the
// database holds no more than a small cache of its pages, where its own cache of 2 MB held that much more a moment.
TEST_F(PrefsOnDisk, AFileWrittenWholeHoldsLittleMoreThanItsLargestEntryWhileItIsWritten) {
    const std::filesystem::path copy = Paths::Data() / "large.db";
    constexpr sqlite3_int64 LARGEST = 4 << 20;
    const PrefsDatabase::Entries entries = {{"levels", std::string(LARGEST, '7')}, {"coins", std::int64_t{5}}};
    const sqlite3_int64 before = sqlite3_memory_used();
    sqlite3_memory_highwater(1);
    PrefsDatabase::Create(copy, entries);
    EXPECT_LT(sqlite3_memory_highwater(0) - before, LARGEST + (1 << 20));
    EXPECT_EQ(PrefsDatabase(copy).ReadAll(), entries);
    for (const char* suffix : {"", "-wal", "-shm"})
        Files::Remove(copy.string() + suffix);
}

// A whole number that the game keeps within a range reads as it stands at either end of it, and nothing is logged; one
// past either end, or a text, is damage, logged once by its key and why, for which the copy's number is taken only
// where it is within the range too.
TEST_F(PrefsOnDisk, ANumberReadsAtEitherEndOfItsRangeAndPastThemIsTakenFromTheCopyWithin) {
    const std::filesystem::path copy = Paths::Data() / "save-copy.db";
    const struct {
        PrefsDatabase::Entry saved;
        std::int64_t copied, read;
        /// What the log says of the damage, if it is damage.
        const char* told;
    } cases[] = {
        {std::int64_t{0}, 5, 0, nullptr},
        {std::int64_t{9}, 5, 9, nullptr},
        {std::int64_t{-1}, 5, 5, "is not within 0 and 9"},
        {std::int64_t{10}, 5, 5, "is not within 0 and 9"},
        {std::int64_t{10}, 10, -3, "is not within 0 and 9"},
        {std::int64_t{10}, -1, -3, "is not within 0 and 9"},
        {std::string("lots"), 9, 9, "is not a whole number"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::visit([](const auto& saved) { return fmt::format("{}", saved); }, each.saved));
        PrefsDatabase::Create(copy, {{"count", each.copied}});
        PrefsDatabase::Create(save, {{"count", each.saved}});
        const test::LogCapture told;
        Open();
        for (int read = 0; read < 2; ++read)
            EXPECT_EQ(Prefs::GetLongWithin("count", 0, 9, -3), each.read);
        if (each.told) {
            ASSERT_THAT(told.errors, testing::SizeIs(1));
            EXPECT_THAT(told.errors[0], HasSubstr(fmt::format("\"count\" {}", each.told)));
        } else {
            EXPECT_THAT(told.errors, IsEmpty());
        }
        Prefs::Close();
    }
    Files::Remove(copy);
}

// The last good copy takes only what a life vouched for: an entry that it wrote, or read as its type and found sound.
// Any other may be damage that nothing has read yet, so the copy keeps its own entry for it, however the life ends, and
// the next life still finds the good one there.
TEST_F(PrefsOnDisk, TheCopyKeepsItsOwnEntryWhereTheLifeVouchedForNone) {
    using Entries = PrefsDatabase::Entries;
    using Whole = std::int64_t;
    const std::filesystem::path copy = Paths::Data() / "save-copy.db";
    const Entries copied = {{"Gems", Whole{5050}},
                            {"level", Whole{7}},
                            {"name", std::string("old")},
                            {"same", std::string("was")},
                            {"seen", Whole{3}},
                            {"record", std::string("{also broken")},
                            {"note", std::string("old note")},
                            {"gone", Whole{1}}};
    const Entries saved = {{"Gems", std::string("lots")},     {"level", Whole{8}}, {"name", std::string("older")},
                           {"same", std::string("kept")},     {"seen", Whole{4}},  {"record", std::string("{broken")},
                           {"note", std::string("new note")}, {"fresh", Whole{1}}};
    /// What the copy's file holds, read from a copy of it, which reading does not change.
    const auto held = [&] {
        const std::filesystem::path read = Paths::Data() / "copy-read.db";
        std::filesystem::copy_file(copy, read, std::filesystem::copy_options::overwrite_existing);
        const Entries entries = PrefsDatabase(read).ReadAll();
        for (const char* suffix : {"", "-wal", "-shm"})
            Files::Remove(read.string() + suffix);
        return entries;
    };
    const auto live = [] {
        EXPECT_EQ(Prefs::GetLong("level"), 8);
        EXPECT_EQ(Prefs::GetString("note"), "new note");
        Prefs::SetString("name", "new");
        // Written as the save holds it.
        Prefs::SetString("same", "kept");
        // Read by an owner that checks it itself.
        EXPECT_EQ(Prefs::Get("seen"), Value(4));
        // A text, which its owner finds damaged, as it finds the copy's.
        EXPECT_EQ(Prefs::GetString("record"), "{broken");
        EXPECT_FALSE(Prefs::Repair("record", "is not JSON", [](const Value&) { return false; }));
    };
    // The copy follows the save's keys, and takes the save's entry where it had none.
    Entries notVouched = copied;
    notVouched.erase("gone");
    notVouched["fresh"] = Whole{1};
    Entries vouched = notVouched;
    vouched["level"] = Whole{8};
    vouched["note"] = std::string("new note");
    vouched["name"] = std::string("new");
    vouched["same"] = std::string("kept");
    const struct {
        const char* end;
        std::function<void()> life;
        const Entries& kept;
    } cases[] = {
        {"killed as it opens",
         [] { EXPECT_EXIT((Prefs::Open(), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), ""); }, notVouched},
        {"paused",
         [&] {
             Open();
             live();
             Engine::SetPaused(true);
             EXPECT_EQ(held(), vouched);
             Engine::SetPaused(false);
             Prefs::Close();
         },
         vouched},
        {"closed",
         [&] {
             Open();
             live();
             Prefs::Close();
         },
         vouched},
        // A folder in the copy's place, which the new copy cannot be moved over, fails the first renewal: what the
        // copy held is as it was for the next.
        {"paused once in vain",
         [&] {
             Open();
             live();
             const std::filesystem::path aside = copy.string() + ".aside";
             std::filesystem::rename(copy, aside);
             std::filesystem::create_directories(copy / "in the way");
             const test::LogCapture told;
             Engine::SetPaused(true);
             EXPECT_TRUE(told.Contains("The copy of the saved game could not be renewed"));
             Engine::SetPaused(false);
             std::filesystem::remove_all(copy);
             std::filesystem::rename(aside, copy);
             Prefs::Close();
         },
         vouched},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.end);
        PrefsDatabase::Create(copy, copied);
        PrefsDatabase::Create(save, saved);
        {
            const test::LogCapture told;
            each.life();
        }
        EXPECT_EQ(held(), each.kept);

        const test::LogCapture told;
        Open();
        EXPECT_EQ(Prefs::GetLong("Gems"), 5050);
        EXPECT_TRUE(told.Contains(
            R"("Gems" is not a whole number (it held "lots"), so it is taken from the last good copy: "5050")"));
        Prefs::Close();
    }
    Files::Remove(copy);
}

// What a life wrote is the game's, not damage, though that life ended before the copy could take it: killed, or with
// the folder closed to the copy. The next life takes it into the copy whether or not it reads it, so that losing the
// save later gives it back rather than an older value beside newer ones.
TEST_F(PrefsOnDisk, WhatALifeWroteReachesTheCopyThoughItNeverRenewedIt) {
    using Whole = std::int64_t;
    const std::filesystem::path copy = Paths::Data() / "save-copy.db";
    // In two writes, the second of which lists both keys.
    const auto write = [] {
        Prefs::SetLong("coins", 200);
        Prefs::Flush();
        Prefs::SetLong("level", 4);
        Prefs::Flush();
    };
    const struct {
        const char* end;
        std::function<void()> life;
    } cases[] = {
        {"killed",
         [&] { EXPECT_EXIT((Prefs::Open(), write(), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), ""); }},
        {"the copy refused",
         [&] {
             Open();
             write();
             const ReadOnly folder(Paths::Data());
             ASSERT_TRUE(folder.works);
             Prefs::Close();
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.end);
        const PrefsDatabase::Entries before = {{"coins", Whole{100}}, {"level", Whole{3}}};
        PrefsDatabase::Create(copy, before);
        PrefsDatabase::Create(save, before);
        {
            const test::LogCapture told;
            each.life();
            ASSERT_EQ(PrefsDatabase(copy).ReadAll(), before);
        }
        // A life that reads nothing takes it. Once the copy holds it, a damage of the save there that the next life
        // does not read stays out of the copy as any other, and the lost save gives back the written value.
        Open();
        Prefs::Close();
        PrefsDatabase(save).Write({{"coins", std::string("lots")}}, {"coins"});
        Open();
        Prefs::Close();
        for (const char* suffix : {"", "-wal", "-shm"})
            Files::Remove(save.string() + suffix);
        const test::LogCapture told;
        Open();
        EXPECT_EQ(Prefs::GetLong("coins"), 200);
        EXPECT_EQ(Prefs::GetLong("level"), 4);
        Prefs::Close();
    }
    Files::Remove(copy);
}

// A folder that cannot be written still lets the copy be read, with no journal of its own: a life that starts there
// takes a damaged entry that it reads from the copy, and once the folder can be written again, a pause keeps the copy's
// good entry for one that it never read, so that the next life takes that from the copy too. The copy may be as a
// renewal writes it, or as the readings of earlier versions left it, turned to keep a journal beside it.
TEST_F(PrefsOnDisk, ACopyInAFolderThatCannotBeWrittenIsReadAndKeepsWhatNothingRead) {
    using Whole = std::int64_t;
    const std::filesystem::path copy = Paths::Data() / "save-copy.db";
    const PrefsDatabase::Entries copied = {{"coins", Whole{100}}, {"level", Whole{3}}};
    const struct {
        const char* copy;
        bool keptAJournal;
    } cases[] = {{"as renewed", false}, {"as an earlier reading left it", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.copy);
        PrefsDatabase::Create(copy, copied);
        if (each.keptAJournal)
            PrefsDatabase(copy).ReadAll();
        PrefsDatabase::Create(save, {{"coins", std::string("lots")}, {"level", std::string("high")}});
        // A kill leaves the save's journals, through which it can be written where its folder cannot. The copy was not
        // read in that life, which would have left journals of its own had it needed them.
        EXPECT_EXIT(
            [&] {
                PrefsDatabase open(save);
                open.ReadAll();
                std::raise(SIGKILL);
            }(),
            testing::KilledBySignal(SIGKILL), "");
        const std::string held = *Files::Read(copy);
        {
            const ReadOnly folder(Paths::Data());
            ASSERT_TRUE(folder.works);
            const test::LogCapture told;
            Open();
            EXPECT_EQ(Prefs::GetLong("level"), 3);
            EXPECT_FALSE(told.Contains("The copy of the saved game could not be read"));
        }
        EXPECT_EQ(Files::Read(copy), held);
        Engine::SetPaused(true);
        Engine::SetPaused(false);
        Prefs::Close();
        EXPECT_EQ(PrefsDatabase::ReadAsCreated(copy), copied);

        const test::LogCapture told;
        Open();
        EXPECT_EQ(Prefs::GetLong("coins"), 100);
        EXPECT_EQ(Prefs::GetLong("level"), 3);
        Prefs::Close();
    }
    Files::Remove(copy);
}

// The copy is read through an address, in which a folder's name may hold the marks of an address's own parts.
TEST_F(PrefsOnDisk, AFileIsReadAsCreatedWhateverMarksItsFolderHolds) {
    const std::filesystem::path folder = Paths::Data() / "saves ?mode=rwc#2 %41&x=y;é";
    std::filesystem::create_directories(folder);
    const PrefsDatabase::Entries entries = {{"coins", std::int64_t{5}}, {"name", std::string("Zo")}};
    PrefsDatabase::Create(folder / "save-copy.db", entries);
    EXPECT_EQ(PrefsDatabase::ReadAsCreated(folder / "save-copy.db"), entries);
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder), {}), testing::SizeIs(1));
    std::filesystem::remove_all(folder);
}

// The copy is written only when it would change, for each writing is a whole file on the disk: a pause with nothing
// new, and a close after it, leave the file that the first pause wrote, as a start leaves the one that a quit wrote.
TEST_F(PrefsOnDisk, ThePausesAndTheCloseWriteTheCopyOnlyWhenItWouldChange) {
    const std::filesystem::path copy = Paths::Data() / "save-copy.db";
    Open();
    Prefs::SetLong("coins", 100);
    Engine::SetPaused(true);
    // Held open, the file that the pause wrote keeps its number from any other, and tells whether it is still the copy.
    const int written = open(copy.c_str(), O_RDONLY | O_CLOEXEC);
    const auto isTheCopy = [&] {
        struct stat held = {}, named = {};
        return fstat(written, &held) == 0 && stat(copy.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
               held.st_nlink == 1;
    };
    ASSERT_TRUE(isTheCopy());
    Engine::SetPaused(false);
    Engine::SetPaused(true);
    EXPECT_TRUE(isTheCopy());
    Engine::SetPaused(false);
    Prefs::Close();
    EXPECT_TRUE(isTheCopy());
    Open();
    EXPECT_TRUE(isTheCopy());
    Prefs::Close();
    close(written);
    Files::Remove(copy);
}

// A key that the save no longer holds leaves the copy too, though nothing else changed: restored from the copy, a
// gift that was taken would be there to take again.
TEST_F(PrefsOnDisk, AKeyDeletedLeavesTheCopyAtTheNextPause) {
    const std::filesystem::path copy = Paths::Data() / "save-copy.db", read = Paths::Data() / "copy-read.db";
    Open();
    Prefs::SetLong("coins", 100);
    Prefs::SetLong("gift", 1);
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    Prefs::DeleteKey("gift");
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    // Read from a copy of it, which reading does not change.
    std::filesystem::copy_file(copy, read);
    EXPECT_EQ(PrefsDatabase(read).ReadAll(), (PrefsDatabase::Entries{{"coins", std::int64_t{100}}}));
    for (const char* suffix : {"", "-wal", "-shm"})
        Files::Remove(read.string() + suffix);
    Prefs::Close();
    Files::Remove(copy);
}

TEST_F(PrefsOnDisk, AnEntrysRevisionMovesWithItAlone) {
    Open();
    std::uint64_t last = Prefs::Revision("map");
    // Whether each step changes the revision of "map".
    const std::pair<std::function<void()>, bool> steps[] = {
        {[] { Prefs::SetString("map", "{}"); }, true},
        {[] { Prefs::SetString("map", "{}"); }, false},
        {[] { Prefs::SetInt("other", 1); }, false},
        {[] { Prefs::Flush(); }, false},
        {[] { Prefs::SetInt("map", 0); }, true},
        {[] { Prefs::DeleteKey("map"); }, true},
        {[] { Prefs::DeleteKey("map"); }, false},
        {[] { Prefs::SetString("map", "{}"); }, true},
        {[] { Prefs::DeleteAll(); }, true},
        {[] { Prefs::Close(); }, true},
        {[this] { Open(); }, true},
    };
    for (int i = 0; i < std::ssize(steps); ++i) {
        steps[i].first();
        const std::uint64_t now = Prefs::Revision("map");
        EXPECT_EQ(now != last, steps[i].second) << "step " << i;
        last = now;
    }
}

TEST_F(PrefsOnDisk, AKillKeepsWholeFramesOnly) {
    const auto playAndDie = [] {
        Prefs::Open();
        Engine::Post([] { Prefs::SetInt("coins", 100); });
        Engine::Step();
        Engine::Post([] {
            Prefs::SetInt("coins", 0);
            Prefs::Flush();
            std::raise(SIGKILL);
        });
        Engine::Step();
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_THAT(problems, IsEmpty());
}

// What the game can lose to a kill waits for a write made for something else, or a few seconds; all else, and what is
// waited for, goes with its frame.
TEST_F(PrefsOnDisk, AKeyThatMayWaitGoesWithTheNextWriteOrAFewSecondsOn) {
    Open();
    Prefs::LetWait("scheduled");
    const auto onDisk = [this](const char* key) {
        const auto entries = PrefsDatabase(save).ReadAll();
        const auto found = entries.find(key);
        return found == entries.end() ? -1 : std::get<std::int64_t>(found->second);
    };
    const auto inAFrame = [](const std::function<void()>& change) {
        Engine::Post(change);
        Engine::Step();
    };
    int stored = 0;
    const std::pair<std::function<void()>, const char*> others[] = {
        {[] { Prefs::SetInt("coins", 5); }, "a change of a key that may not wait"},
        {[] { Prefs::DeleteKey("coins"); }, "a key deleted"},
        {[&] { Prefs::WhenStored([&] { ++stored; }); }, "what waits for the disk"},
        {[] { Prefs::Flush(); }, "a flush"},
    };
    int value = 0;
    for (const auto& [other, name] : others) {
        SCOPED_TRACE(name);
        const int before = onDisk("scheduled");
        inAFrame([&] { Prefs::SetInt("scheduled", ++value); });
        EXPECT_EQ(onDisk("scheduled"), before);
        inAFrame(other);
        EXPECT_EQ(onDisk("scheduled"), value);
    }
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(onDisk("coins"), -1);

    inAFrame([] { Prefs::SetInt("scheduled", 20); });
    test::RunSeconds(Prefs::WAITING_SECONDS - 0.5);
    EXPECT_EQ(onDisk("scheduled"), value);
    test::RunSeconds(1);
    EXPECT_EQ(onDisk("scheduled"), 20);

    inAFrame([] { Prefs::SetInt("scheduled", 21); });
    Engine::SetPaused(true);
    EXPECT_EQ(onDisk("scheduled"), 21);
    Engine::SetPaused(false);
    inAFrame([] { Prefs::SetInt("scheduled", 22); });
    Prefs::Close();
    EXPECT_EQ(onDisk("scheduled"), 22);
    EXPECT_THAT(problems, IsEmpty());
}

// A large entry that changes more often than it is written, as the notifications' pending list does, becomes its text
// once, as its key is read or written, and not in each frame that changes it.
TEST_F(PrefsOnDisk, ATextSetLaterIsMadeOnlyAsItsKeyIsReadOrWritten) {
    Open();
    Prefs::LetWait("pending");
    int made = 0;
    std::string list = "one";
    const auto setLater = [&] {
        Prefs::SetStringLater("pending", [&] {
            ++made;
            return list;
        });
    };
    const auto onDisk = [this] {
        const auto entries = PrefsDatabase(save).ReadAll();
        const auto found = entries.find("pending");
        return found == entries.end() ? std::string("none") : std::get<std::string>(found->second);
    };
    const auto inAFrame = [](const std::function<void()>& change) {
        Engine::Post(change);
        Engine::Step();
    };
    inAFrame(setLater);
    list = "two";
    inAFrame(setLater);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(onDisk(), "none");
    inAFrame([] { Prefs::SetInt("coins", 5); });
    EXPECT_EQ(made, 1);
    EXPECT_EQ(onDisk(), "two");

    list = "three";
    inAFrame(setLater);
    EXPECT_EQ(Prefs::GetString("pending"), "three");
    inAFrame([] { Prefs::SetInt("coins", 6); });
    EXPECT_EQ(made, 2);
    EXPECT_EQ(onDisk(), "three");

    list = "four";
    inAFrame(setLater);
    test::RunSeconds(Prefs::WAITING_SECONDS + 0.5);
    EXPECT_EQ(onDisk(), "four");
    list = "five";
    inAFrame(setLater);
    Engine::SetPaused(true);
    EXPECT_EQ(onDisk(), "five");
    Engine::SetPaused(false);
    EXPECT_EQ(made, 4);

    // A plain set or a delete takes the place of what waits.
    inAFrame(setLater);
    inAFrame([] { Prefs::SetString("pending", "plain"); });
    Prefs::Close();
    EXPECT_EQ(onDisk(), "plain");
    Open();
    Prefs::SetStringLater("pending", [] { return std::string("never"); });
    Prefs::DeleteKey("pending");
    Prefs::Close();
    EXPECT_EQ(onDisk(), "none");
    Open();
    Prefs::SetStringLater("pending", [] { return std::string("never"); });
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("pending"));
    Prefs::Close();
    EXPECT_EQ(onDisk(), "none");
    EXPECT_EQ(made, 4);
    EXPECT_THAT(problems, IsEmpty());
}

// A frame that changes many entries at once is written whole or not at all, wherever in its write the kill lands.
TEST_F(PrefsOnDisk, AKillDuringAWriteLeavesNoPartOfIt) {
    constexpr int KEYS = 300;
    const auto key = [](int number) { return fmt::format("level-{}", number); };
    int whole = 0;
    for (const int milliseconds : {20, 45, 90, 400}) {
        const auto playUntilKilled = [&] {
            Prefs::Open();
            std::thread([milliseconds] {
                std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
                std::raise(SIGKILL);
            }).detach();
            for (int frame = 1;; ++frame) {
                Engine::Post([&, frame] {
                    for (int number = 0; number < KEYS; ++number)
                        Prefs::SetInt(key(number), frame);
                });
                Engine::Step();
            }
        };
        EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
        Open();
        const int first = Prefs::GetInt(key(0), -1);
        for (int number = 1; number < KEYS; ++number)
            ASSERT_EQ(Prefs::GetInt(key(number), -1), first) << "killed after " << milliseconds << " ms";
        whole += first > 0;
        Prefs::Close();
    }
    // Some of the kills came after a frame had been written.
    EXPECT_GT(whole, 0);
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(PrefsOnDisk, ADamagedSaveIsSetAsideAndTheCopyRestored) {
    SaveCoins(7);
    const std::string good = *Files::Read(save);
    const std::string damages[] = {"not a database at all", "", good.substr(0, good.size() / 2),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, 'x')};
    int number = 0;
    for (const std::string& damaged : damages) {
        problems.clear();
        Files::Write(save, damaged);
        Open();
        EXPECT_EQ(Prefs::GetInt("coins"), 7);
        EXPECT_THAT(problems, ElementsAre(HasSubstr("last good copy was restored")));
        EXPECT_TRUE(Files::Read(Paths::Data() / ("save-damaged-" + std::to_string(++number) + ".db")) == damaged)
            << number;
        Prefs::Close();
    }
}

// Each way that the save and its copy can be found is told apart, and what was set aside is named.
TEST_F(PrefsOnDisk, WithoutAGoodCopyANewGameBeginsAndTheLogSaysWhy) {
    const std::filesystem::path copy = Paths::Data() / "save-copy.db";
    const std::optional<std::string> missing;
    const struct {
        std::optional<std::string> save, copy;
        const char* told;
        std::vector<std::string> keptAside;
    } cases[] = {
        {missing, missing, "no saved game nor a copy", {}},
        {missing, "broken", "was missing and its last good copy was damaged", {"save-copy-damaged-1.db"}},
        {"broken", missing, "was damaged and had no copy", {"save-damaged-1.db"}},
        {"broken", "broken too", "were both damaged", {"save-damaged-1.db", "save-copy-damaged-1.db"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.told);
        SaveCoins(7);
        problems.clear();
        std::filesystem::remove(save);
        std::filesystem::remove(copy);
        for (const auto& [file, text] : {std::pair(save, each.save), std::pair(copy, each.copy)})
            if (text)
                Files::Write(file, *text);
        for (const auto& kept : each.keptAside)
            std::filesystem::remove(Paths::Data() / kept);
        const test::LogCapture told;

        Open();
        EXPECT_FALSE(Prefs::HasKey("coins"));
        EXPECT_TRUE(told.Contains(each.told));
        if (each.keptAside.empty()) {
            // A first start is no problem to report.
            EXPECT_THAT(problems, IsEmpty());
        } else {
            EXPECT_THAT(problems, ElementsAre(HasSubstr("career so far is lost")));
        }
        for (const auto& kept : each.keptAside) {
            EXPECT_THAT(problems, ElementsAre(HasSubstr(kept)));
            EXPECT_TRUE(Files::Exists(Paths::Data() / kept)) << kept;
        }
        Prefs::Close();
    }
}

TEST_F(PrefsOnDisk, AFailedWriteIsReportedOnceAndTriedAgain) {
    SaveCoins(4);
    // Exits with 0 if the full disk was told once, in words that name it, and the save kept what it held meanwhile.
    const auto playOnAFullDisk = [this] {
        Open();
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        Prefs::SetInt("coins", 5);
        test::RunSeconds(3);
        const bool kept = PrefsDatabase(save).ReadAll().at("coins") == PrefsDatabase::Entry(std::int64_t{4});
        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        test::RunSeconds(2);
        const bool told = problems.size() == 1 && problems[0].find("disk is not full") != std::string::npos;
        std::_Exit(told && kept ? 0 : 1);
    };
    EXPECT_EXIT(playOnAFullDisk(), testing::ExitedWithCode(0), "");
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

// A disk that is full says so, at the start and while the game plays, and the writes go through once there is room.
TEST_F(PrefsOnDisk, AFullDiskIsToldByName) {
    const test::SmallDisk disk(test::DataFolder() / "disk", 256);
    Paths::Override(disk.Folder() / "data");
    const std::filesystem::path onDisk = Paths::Data() / "save.db";
    SaveCoins(4);
    disk.Fill();
    EXPECT_THAT([this] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("(the disk is full)")));
    disk.Free();
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
    disk.Fill();
    Prefs::SetString("coins", std::string(64 << 10, 'x'));
    test::RunSeconds(2);
    EXPECT_THAT(problems,
                ElementsAre(testing::AllOf(HasSubstr("(the disk is full)"), HasSubstr("make room on the disk"))));
    disk.Free();
    Prefs::SetInt("coins", 5);
    test::RunSeconds(2);
    EXPECT_EQ(PrefsDatabase(onDisk).ReadAll().at("coins"), PrefsDatabase::Entry(std::int64_t{5}));
    Prefs::Close();
    Paths::Override(test::DataFolder());
}

TEST_F(PrefsOnDisk, WhatWaitsForTheDiskHearsOnlyOfAWriteThatSucceeded) {
    Open();
    Prefs::SetInt("coins", 1);
    test::RunFrames(1);
    int stored = 0;
    {
        // The database writes its journal first.
        const ReadOnly readOnlySave(save), readOnlyJournal(save.string() + "-wal");
        if (!readOnlySave.works || !readOnlyJournal.works)
            GTEST_SKIP() << "this file system cannot make a file read-only while it is open";
        Prefs::SetInt("coins", 2);
        Prefs::WhenStored([&] { ++stored; });
        test::RunSeconds(2.5);
        EXPECT_EQ(stored, 0);
        EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot be saved")));
    }
    test::RunSeconds(1.5);
    EXPECT_EQ(stored, 1);
    Prefs::WhenStored([&] { ++stored; });
    test::RunFrames(1);
    EXPECT_EQ(stored, 2);
    {
        // A game that ends before the disk takes its changes tells no one, nor does the next game in their place.
        const ReadOnly readOnlySave(save), readOnlyJournal(save.string() + "-wal");
        Prefs::SetInt("coins", 3);
        Prefs::WhenStored([&] { ++stored; });
        test::RunFrames(1);
        Prefs::Close();
    }
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
    Prefs::SetInt("coins", 4);
    test::RunFrames(1);
    EXPECT_EQ(stored, 2);
}

// When the store hears of a purchase, its write is in the save itself: a kill that leaves the journal for anyone to
// delete costs nothing of it.
TEST_F(PrefsOnDisk, WhatWaitsForTheDiskIsInTheSaveItselfWhenItHears) {
    Open();
    Prefs::SetInt("coins", 1);
    test::RunFrames(1);
    Prefs::SetInt("coins", 2);
    std::optional<std::int64_t> coins;
    Prefs::WhenStored([&] { coins = CoinsInTheSaveAlone(); });
    ASSERT_TRUE(test::RunUntil([&] { return coins.has_value(); }, 2));
    EXPECT_EQ(coins, 2);
}

// Once the save's own thread has moved the journal into the save, it begins the journal again itself, so the next
// frame's write goes on with a journal that is begun and syncs nothing: the first write into a journal begun anew makes
// its first page, with a new salt, and syncs it before it goes on.
TEST_F(PrefsOnDisk, TheSavesOwnThreadBeginsTheJournalAgainSoThatNoFrameSyncsIt) {
    const auto salt = [&] { return Files::Read(save.string() + "-wal").value_or("").substr(16, 8); };
    Open();
    Prefs::SetInt("coins", 1);
    bool stored = false;
    Prefs::WhenStored([&] { stored = true; });
    ASSERT_TRUE(test::RunUntil([&] { return stored; }, 2));
    ASSERT_EQ(CoinsInTheSaveAlone(), 1);
    const std::string begun = salt();
    ASSERT_EQ(begun.size(), 8u);
    Prefs::SetInt("coins", 2);
    test::RunFrames(1);
    EXPECT_EQ(salt(), begun);
    Prefs::Close();
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
}

// What the game writes reaches the save itself within seconds, also with nothing waiting for it, so that a journal lost
// after a kill costs no more play than that.
TEST_F(PrefsOnDisk, AWriteReachesTheSaveItselfWithinSeconds) {
    Open();
    Prefs::SetInt("coins", 3);
    test::RunFrames(1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (CoinsInTheSaveAlone() != 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(CoinsInTheSaveAlone(), 3);
}

// Another connection holds the save's lock, as the save's own thread does for a moment while it moves the journal in:
// the write waits for no lock in its frame, and is made again in the next one without a word; a hold that lasts is
// reported as any failure.
TEST_F(PrefsOnDisk, AWriteThatFindsTheSaveHeldIsMadeAgainInTheNextFrame) {
    Open();
    Prefs::SetInt("coins", 1);
    test::RunFrames(1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
    // It waits out the save's own thread, which may be beginning the journal again after the frame's write.
    sqlite3_busy_timeout(other, 2000);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("coins", 2);
    test::RunFrames(10);
    EXPECT_THAT(problems, IsEmpty());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    test::RunFrames(1);
    EXPECT_EQ(PrefsDatabase(save).ReadAll().at("coins"), PrefsDatabase::Entry(std::int64_t{2}));

    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("coins", 3);
    test::RunSeconds(3);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("database is locked")));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    test::RunSeconds(1.5);
    EXPECT_EQ(PrefsDatabase(save).ReadAll().at("coins"), PrefsDatabase::Entry(std::int64_t{3}));
}

// The last write before a pause or the end of the game may find the save held by its own thread, which begins the
// journal again after moving it into the save and waits meanwhile for a slow disk's sync: it waits for that thread,
// rather than be left to a frame that may never come. Only a real frame finds that thread at work, so this runs on the
// real clock.
TEST_F(PrefsOnDisk, ThePauseAndTheEndWaitForTheSavesOwnThreadRatherThanLoseTheirWrite) {
    if (test::RanOnTheRealClock())
        return;
    for (const bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "the end" : "a pause");
        Open();
        Prefs::SetInt("coins", 1);
        test::RunFrames(1);
        slowSyncs = 300;
        Prefs::WhenStored([] {});
        test::RunFrames(1);
        ASSERT_TRUE(UntilTheSavesOwnThreadHoldsIt());
        Prefs::SetInt("coins", 2);
        if (ends) {
            Prefs::Close();
        } else {
            Engine::SetPaused(true);
            EXPECT_EQ(PrefsDatabase(save).ReadAll().at("coins"), PrefsDatabase::Entry(std::int64_t{2}));
            Engine::SetPaused(false);
            Prefs::Close();
        }
        slowSyncs = 0;
        Open();
        EXPECT_EQ(Prefs::GetInt("coins"), 2);
        Prefs::Close();
    }
    EXPECT_THAT(problems, IsEmpty());
}

// A simulated frame lets the save's own thread finish before it writes, as a real frame lasts long enough for it, so
// that the write of a frame just after a checkpoint is in the save when the frame ends, however slow the disk.
TEST_F(PrefsOnDisk, ASimulatedFrameWritesOnceTheSavesOwnThreadHasDone) {
    Open();
    slowSyncs = 300;
    // The first write asks for the journal to be moved into the save.
    Prefs::SetInt("coins", 1);
    test::RunFrames(1);
    ASSERT_TRUE(UntilTheSavesOwnThreadHoldsIt());
    Prefs::SetInt("coins", 2);
    test::RunFrames(1);
    slowSyncs = 0;
    EXPECT_EQ(PrefsDatabase(save).ReadAll().at("coins"), PrefsDatabase::Entry(std::int64_t{2}));
}

// On the real clock a frame that finds the save held writes again a frame later without a word while the save's own
// thread holds it, however long a slow disk keeps it; once that thread has failed, a hold by anyone else is reported
// after two seconds, as any failure.
TEST_F(PrefsOnDisk, AHoldIsWaitedOutWithoutAWordOnlyWhileTheSavesOwnThreadWorks) {
    if (test::RanOnTheRealClock())
        return;
    Open();
    Prefs::SetInt("coins", 1);
    test::RunFrames(1);
    slowSyncs = 2500;
    Prefs::WhenStored([] {});
    test::RunFrames(1);
    ASSERT_TRUE(UntilTheSavesOwnThreadHoldsIt());
    Prefs::SetInt("coins", 2);
    RunRealSeconds(3);
    EXPECT_THAT(problems, IsEmpty());
    slowSyncs = 0;
    RunRealSeconds(3);
    EXPECT_EQ(PrefsDatabase(save).ReadAll().at("coins"), PrefsDatabase::Entry(std::int64_t{2}));

    // A reader that looks at the save as it was makes every checkpoint fail.
    sqlite3 *reader = nullptr, *other = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("coins", 3);
    Prefs::WhenStored([] {});
    RunRealSeconds(1);
    ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
    sqlite3_busy_timeout(other, 2000);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("coins", 4);
    RunRealSeconds(4);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("database is locked")));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    sqlite3_close(reader);
    RunRealSeconds(2);
    Prefs::Close();
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
}

// A reader that still looks at the save as it was keeps the newer part of the journal out of it: a checkpoint that
// could move only the older part fails, so that nothing waiting for the save itself hears of a write still in the
// journal.
TEST_F(PrefsOnDisk, ACheckpointThatMovesOnlyPartOfTheJournalFails) {
    SaveCoins(1);
    sqlite3 *reader = nullptr, *writer = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(save.c_str(), &writer), SQLITE_OK);
    const auto run = [](sqlite3* connection, const char* sql) {
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    };
    run(writer, "PRAGMA journal_mode = WAL");
    run(reader, "BEGIN; SELECT count(*) FROM prefs");
    run(writer, "UPDATE prefs SET value = 2 WHERE key = 'coins'");
    EXPECT_TRUE(PrefsDatabase::Checkpoint(save).has_value());
    EXPECT_EQ(CoinsInTheSaveAlone(), 1);
    run(reader, "COMMIT");
    EXPECT_EQ(PrefsDatabase::Checkpoint(save), std::nullopt);
    EXPECT_EQ(CoinsInTheSaveAlone(), 2);

    // While a checkpoint fails, what waits for the save itself hears nothing, however often it is asked again.
    int told = 0;
    Open();
    run(reader, "BEGIN; SELECT count(*) FROM prefs");
    Prefs::SetInt("coins", 3);
    Prefs::WhenStored([&] { ++told; });
    test::RunSeconds(3);
    EXPECT_EQ(told, 0);
    run(reader, "COMMIT");
    ASSERT_TRUE(test::RunUntil([&] { return told == 1; }, 3));
    EXPECT_EQ(CoinsInTheSaveAlone(), 3);
    Prefs::Close();
    sqlite3_close(reader);
    sqlite3_close(writer);
}

TEST_F(PrefsOnDisk, AStoreThatCannotBeWrittenIsReportedAndLeftAsItWas) {
    SaveCoins(7);
    const std::string saved = *Files::Read(save);
    {
        const ReadOnly readOnlyFolder(Paths::Data());
        if (!readOnlyFolder.works)
            GTEST_SKIP() << "this file system cannot make a folder read-only";
        EXPECT_THAT([this] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be used")));
    }
    EXPECT_EQ(Files::Read(save), saved);
    {
        const ReadOnly readOnlySave(save);
        Open();
        EXPECT_EQ(Prefs::GetInt("coins"), 7);
        Prefs::SetInt("coins", 8);
        test::RunSeconds(3);
        EXPECT_THAT(problems, ElementsAre(HasSubstr("can be written")));
        Prefs::Close();
    }
    EXPECT_EQ(Files::Read(save), saved);
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
}

// The save could not be written when the game opened it, and can be later on: what the game kept meanwhile reaches it
// then, and what waited for the disk is told once.
TEST_F(PrefsOnDisk, ASaveThatWasReadOnlyWhenOpenedTakesTheWritesOnceItCanBeWritten) {
    SaveCoins(7);
    int stored = 0;
    {
        const ReadOnly readOnlySave(save);
        if (!readOnlySave.works)
            GTEST_SKIP() << "this file system cannot make a file read-only";
        Open();
        Prefs::SetInt("coins", 8);
        Prefs::WhenStored([&] { ++stored; });
        test::RunSeconds(3);
        EXPECT_EQ(stored, 0);
        EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot be saved")));
    }
    test::RunSeconds(2);
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(PrefsDatabase(save).ReadAll().at("coins"), PrefsDatabase::Entry(std::int64_t{8}));
    Prefs::SetInt("coins", 9);
    test::RunFrames(1);
    Prefs::Close();
    EXPECT_EQ(stored, 1);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot be saved")));
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 9);
}

// The system says that the save can be written, for what stands at its name is a link to a file that can, but it cannot
// be opened anew: the opening, which reads the whole save through, is tried only once in a while, not at every retry.
TEST_F(PrefsOnDisk, ASaveThatCannotBeOpenedAnewIsTriedOnlyOnceInAWhile) {
    namespace fs = std::filesystem;
    SaveCoins(7);
    const fs::path real = Paths::Data() / "elsewhere.db";
    {
        const ReadOnly readOnlySave(save);
        if (!readOnlySave.works)
            GTEST_SKIP() << "this file system cannot make a file read-only";
        Open();
    }
    fs::rename(save, real);
    fs::create_symlink(real, save);
    Prefs::SetInt("coins", 8);
    test::RunSeconds(4);
    const auto tries = std::ranges::count_if(log.warnings, [](const std::string& line) {
        return line.find("could not be opened anew") != std::string::npos;
    });
    EXPECT_EQ(tries, 1);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot be saved")));
    Prefs::Close();
    fs::remove(save);
    fs::rename(real, save);
}

TEST_F(PrefsOnDisk, ASecondCopyOfTheGameIsRefusedAndTouchesNothing) {
    Open();
    Prefs::SetInt("coins", 3);
    EXPECT_THAT(
        [] {
            PrefsDatabase::Entries entries;
            SavedGame second(entries);
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    Prefs::Close();
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_THAT(problems, IsEmpty());
}

// Whatever is deleted from the folder while a game runs on it, short of the save, lets no second copy in beside it.
TEST_F(PrefsOnDisk, TheLockCannotBeDeletedFromUnderARunningGame) {
    Open();
    Prefs::SetInt("coins", 3);
    Prefs::Flush();
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Data()))
        if (!entry.path().filename().string().starts_with("save.db"))
            std::filesystem::remove_all(entry.path());
    EXPECT_THAT(
        [] {
            PrefsDatabase::Entries entries;
            SavedGame second(entries);
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    Prefs::Close();
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

TEST(SettingsFile, IsOptionalAndABrokenOneIsLeftAsItIs) {
    SettingsFile::Load();
    Files::Write(SettingsFile::Path(), R"({"timeServer": "localhost"})");
    SettingsFile::Load();
    EXPECT_EQ(SettingsFile::Get("timeServer"), "localhost");
    for (const std::string broken : {R"({"timeServer": )", R"(["localhost"])", R"({"timeServer": {"host": 1}})"}) {
        SCOPED_TRACE(broken);
        Files::Write(SettingsFile::Path(), broken);
        const test::LogCapture log;
        SettingsFile::Load();
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("settings.json is broken")));
        EXPECT_EQ(Files::Read(SettingsFile::Path()), broken);
    }
}

} // namespace zorbel
