#include "platform/storage/Files.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "support/Harness.h"
#include "support/HeldRenames.h"
#include "support/SmallDisk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace zorbel {
namespace {

/// The file that a rename replaces, while a test watches for it, and whether this process held it open in the rename.
std::atomic<ino_t> watchedFile{0};
std::atomic<bool> heldInTheRename{false};
/// The disk of the files watched.
dev_t watchedDisk = 0;

/// Whether a handle of this process is open on the file.
bool IsHeld(ino_t file) {
    struct stat status{};
    for (int handle = 0; handle < 4096; ++handle)
        if (fstat(handle, &status) == 0 && status.st_ino == file && status.st_dev == watchedDisk)
            return true;
    return false;
}

} // namespace
} // namespace zorbel

extern "C" int rename(const char* from, const char* to) {
    zorbel::test::HeldRenames::Wait(to);
    if (const ino_t file = zorbel::watchedFile.load(); file != 0 && zorbel::IsHeld(file))
        zorbel::heldInTheRename = true;
    return reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"))(from, to);
}

namespace zorbel {
namespace {

TEST(Files, AnswerFailuresWithNothingAndReplaceWholeFiles) {
    const auto folder = test::DataFolder() / "a/b";
    EXPECT_FALSE(Files::Read(folder / "missing"));
    EXPECT_TRUE(Files::Write(folder / "file", std::string("one\0two", 7)));
    EXPECT_EQ(Files::Read(folder / "file"), std::string("one\0two", 7));
    EXPECT_TRUE(Files::Write(folder / "file", "three"));
    EXPECT_EQ(Files::Read(folder / "file"), "three");
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder), {}), testing::SizeIs(1));

    EXPECT_FALSE(Files::Write(folder / "file/inside", "x"));
    EXPECT_FALSE(Files::Read(folder));
    // A pipe is not waited on.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(Files::Read(folder / "pipe"));
    EXPECT_TRUE(Files::Remove(test::DataFolder() / "a"));
    EXPECT_FALSE(Files::Exists(folder / "file"));
    EXPECT_TRUE(Files::Remove(test::DataFolder() / "a"));
}

// Someone who can reach the folder plants a link, or leaves a file, under the name of the file or of the part file
// beside it. The write lands in the folder, and what lies outside it stays as it was.
TEST(Files, AWriteNeverGoesThroughALinkOrIntoAFileAlreadyThere) {
    namespace fs = std::filesystem;
    const fs::path folder = test::DataFolder() / "services", file = folder / "app-store.json",
                   partial = folder / "app-store.json.part", outside = test::DataFolder() / "elsewhere" / "notes";
    const struct {
        const char* planted;
        std::function<void()> plant;
        bool written = true, leadsNowhere = false;
    } cases[] = {
        {"a link as the part file", [&] { fs::create_symlink(outside, partial); }},
        {"a dangling link as the part file",
         [&] {
             fs::remove(outside);
             fs::create_symlink(outside, partial);
         },
         true, true},
        {"a second name of an outside file as the part file", [&] { fs::create_hard_link(outside, partial); }},
        {"a part file left by a write cut short", [&] { Files::Write(partial, "{\"transac"); }},
        {"a link as the file",
         [&] {
             fs::remove(file);
             fs::create_symlink(outside, file);
         }},
        {"a folder as the part file", [&] { fs::create_directories(partial / "inside"); }, false},
    };
    // A durable write, for what holds a payment, replaces the file as any other does.
    for (const auto write : {&Files::Write, &Files::WriteDurably})
        for (const auto& [planted, plant, written, leadsNowhere] : cases) {
            Files::Remove(test::DataFolder());
            Files::Write(outside, "the player's own");
            Files::Write(file, "{}");
            plant();
            EXPECT_EQ(write(file, R"({"answered": 3})"), written) << planted;
            EXPECT_FALSE(fs::is_symlink(file)) << planted;
            EXPECT_EQ(Files::Read(file), written ? R"({"answered": 3})" : "{}") << planted;
            EXPECT_EQ(Files::Read(outside), leadsNowhere ? std::nullopt : std::optional("the player's own")) << planted;
            EXPECT_EQ(Files::Exists(partial), !written) << planted;
        }
}

// A record written over its old file holds that file through the rename, so that the rename does not free it, and lets
// go of it afterwards, on a thread of its own: no handle of it stays, however many records are written.
TEST(Files, AWriteOverAFileHoldsItThroughTheRenameAndThenLetsItGo) {
    const auto file = test::DataFolder() / "services" / "app-store.json";
    ASSERT_TRUE(Files::Write(file, "{}"));
    std::vector<ino_t> replaced;
    for (int write = 0; write < 50; ++write) {
        struct stat status{};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        replaced.push_back(status.st_ino);
        watchedDisk = status.st_dev;
        watchedFile = status.st_ino;
        heldInTheRename = false;
        ASSERT_TRUE((write % 2 ? Files::WriteDurably : Files::Write)(file, fmt::format("{{\"answered\": {}}}", write)));
        EXPECT_TRUE(heldInTheRename) << "write " << write;
    }
    watchedFile = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::ranges::any_of(replaced, IsHeld) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(std::ranges::any_of(replaced, IsHeld));
    EXPECT_EQ(Files::Read(file), R"({"answered": 49})");
}

TEST(Files, AnAppendAddsToItsOwnFileAndNeverGoesThroughALink) {
    namespace fs = std::filesystem;
    const fs::path file = test::DataFolder() / "reports" / "hits.jsonl", outside = test::DataFolder() / "elsewhere";
    const struct {
        const char* planted;
        std::function<void()> plant;
        const char* kept;
    } cases[] = {
        {"nothing", [] {}, ""},
        {"the file", [&] { Files::Write(file, "one\n"); }, "one\n"},
        {"a link", [&] { fs::create_symlink(outside / "notes", file); }, ""},
        {"a dangling link", [&] { fs::create_symlink(outside / "nowhere", file); }, ""},
        {"a second name of an outside file", [&] { fs::create_hard_link(outside / "notes", file); }, ""},
        // Opened to be written, a pipe would keep the game waiting for a reader; read, for a writer.
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }, ""},
    };
    for (const auto& [planted, plant, kept] : cases) {
        Files::Remove(test::DataFolder());
        Files::Write(outside / "notes", "the player's own");
        fs::create_directories(file.parent_path());
        plant();
        EXPECT_TRUE(Files::Append(file, "two\n")) << planted;
        EXPECT_TRUE(Files::Append(file, "three\n")) << planted;
        EXPECT_FALSE(fs::is_symlink(file)) << planted;
        EXPECT_EQ(Files::Read(file), std::string(kept) + "two\nthree\n") << planted;
        EXPECT_EQ(Files::Read(outside / "notes"), "the player's own") << planted;
        EXPECT_FALSE(Files::Exists(outside / "nowhere")) << planted;
    }
}

// A folder on the way within the data folder is replaced by a link, which could lead anywhere: nothing is written,
// added, moved or removed through it. A link above the data folder is the player's own, and followed.
TEST(Files, NothingGoesThroughAFolderOnTheWayThatIsALink) {
    namespace fs = std::filesystem;
    const fs::path outside = test::DataFolder().string() + "-outside", folder = test::DataFolder() / "services",
                   file = folder / "app-store.json";
    const std::pair<const char*, std::function<bool()>> operations[] = {
        {"write", [&] { return Files::Write(file, "{}"); }},
        {"write deeper", [&] { return Files::Write(folder / "more/app-store.json", "{}"); }},
        {"append", [&] { return Files::Append(file, "{}"); }},
        {"move", [&] { return Files::Move(file, folder / "app-store-damaged-1.json"); }},
        {"move into", [&] { return Files::Move(test::DataFolder() / "kept.json", file); }},
        {"remove", [&] { return Files::Remove(file); }},
    };
    for (const auto& [operation, run] : operations) {
        Files::Remove(test::DataFolder());
        Files::Remove(outside);
        Files::Write(outside / "app-store.json", "the player's own");
        Files::Write(test::DataFolder() / "kept.json", "{}");
        fs::create_symlink(outside, folder);
        EXPECT_FALSE(run()) << operation;
        EXPECT_EQ(Files::Read(outside / "app-store.json"), "the player's own") << operation;
        EXPECT_THAT(std::vector(fs::directory_iterator(outside), {}), testing::SizeIs(1)) << operation;
    }
    const fs::path above = test::DataFolder().string() + "-above";
    fs::create_symlink(outside, above);
    EXPECT_TRUE(Files::Write(above / "picture.png", "png"));
    EXPECT_EQ(Files::Read(outside / "picture.png"), "png");
    Files::Remove(above);
    Files::Remove(outside);
}

TEST(Log, TakesWholeLinesFromEveryThread) {
    const auto path = test::DataFolder() / "game.log";
    Log::OpenFile(path);
    constexpr int THREADS = 4, LINES = 200;
    std::vector<std::thread> writers;
    for (int thread = 0; thread < THREADS; ++thread)
        writers.emplace_back([thread] {
            for (int line = 0; line < LINES; ++line)
                Log::Info("writer {} line {} {}", thread, line, std::string(100, 'x'));
        });
    for (std::thread& writer : writers)
        writer.join();

    int whole = 0;
    for (const std::string& line : Strings::Split(Files::Read(path).value(), '\n', Strings::EmptyPieces::Drop))
        whole += line.find("writer ") != std::string::npos && line.ends_with(std::string(100, 'x'));
    EXPECT_EQ(whole, THREADS * LINES);
}

// A run that logs without end, as one caught in a loop would, takes no more of the disk than four megabytes.
TEST(Log, StopsGrowingAtItsBound) {
    const auto path = test::DataFolder() / "zorbel.log";
    Log::OpenFile(path);
    const std::string line(1000, 'x');
    for (int i = 0; i < 5000; ++i)
        Log::Info("{}", line);
    const std::uintmax_t size = std::filesystem::file_size(path);
    EXPECT_GT(size, 4u << 19);
    EXPECT_LE(size, (4u << 20) + 2 * line.size());
}

// A write that a full disk refuses says so by name, whichever way the file is written, and succeeds once there is room.
TEST(Files, AFullDiskIsToldByName) {
    const test::SmallDisk disk(test::DataFolder() / "disk", 64);
    const auto file = disk.Folder() / "services/app-store.json";
    const std::string record(8 << 10, 'x');
    ASSERT_TRUE(Files::Write(file, "{}"));
    disk.Fill();
    const std::pair<const char*, std::function<bool()>> ways[] = {
        {"written", [&] { return Files::Write(file, record); }},
        {"written durably", [&] { return Files::WriteDurably(file, record); }},
        {"added to", [&] { return Files::Append(disk.Folder() / "reports/events.jsonl", record); }},
        {"made anew", [&] { return Files::NewFile(disk.Folder() / "new.log").Add(record) == record.size(); }},
    };
    for (const auto& [way, write] : ways) {
        EXPECT_FALSE(write()) << way;
        EXPECT_EQ(Files::LastFailure(), "the disk is full") << way;
    }
    EXPECT_EQ(Files::Read(file), "{}");
    disk.Free();
    EXPECT_TRUE(Files::WriteDurably(file, record));
    EXPECT_EQ(Files::Read(file), record);
}

// The small disk is of the kind that the environment asks for, so that the run of the tests on the budget tries the
// budget, and once full it answers as a full disk does: a write of which nothing fits fails with ENOSPC, where a short
// write or another error would leave unproven what the game makes of it.
TEST(Files, AFullDiskIsOfTheKindAskedForAndAnswersENOSPC) {
    const char* asked = std::getenv("ZORBEL_SMALL_DISK");
    const std::string_view kind = asked ? asked : "";
    const test::SmallDisk disk(test::DataFolder() / "disk", 64);
    if (kind == "budget")
        EXPECT_EQ(disk.Which(), test::SmallDisk::Kind::Budget);
    else if (kind == "namespace")
        EXPECT_NE(disk.Which(), test::SmallDisk::Kind::Mounted);
    EXPECT_NE(disk.Which(), test::SmallDisk::Kind::Folder);

    disk.Fill();
    const std::string block(4096, 'x');
    const int handle = open((disk.Folder() / "more").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(handle, 0);
    errno = 0;
    EXPECT_EQ(write(handle, block.data(), block.size()), -1);
    EXPECT_EQ(errno, ENOSPC);
    errno = 0;
    EXPECT_EQ(pwrite(handle, block.data(), block.size(), 0), -1);
    EXPECT_EQ(errno, ENOSPC);
    disk.Free();
    EXPECT_EQ(write(handle, block.data(), block.size()), static_cast<ssize_t>(block.size()));
    close(handle);
}

// On a disk that fills up, the lines that did not fit wait, a bounded number of them, and are written in their order
// once there is room again.
TEST(Log, KeepsWhatAFullDiskCouldNotTakeUntilThereIsRoom) {
    const test::SmallDisk disk(test::DataFolder() / "disk", 64);
    const auto path = disk.Folder() / "zorbel.log";
    Log::OpenFile(path);
    Log::Info("before");
    disk.Fill();
    for (int line = 0; line < 100; ++line)
        Log::Info("while full {} {}", line, std::string(100, 'x'));
    disk.Free();
    Log::Info("after");
    const std::string written = Files::Read(path).value_or("");
    std::size_t place = written.find("info: before\n");
    for (int line = 0; line < 100 && place != std::string::npos; ++line)
        place = written.find(fmt::format("info: while full {} {}\n", line, std::string(100, 'x')), place);
    EXPECT_NE(place, std::string::npos) << written;
    EXPECT_THAT(written, testing::EndsWith("info: after\n"));
    Log::OpenFile(test::DataFolder() / "zorbel.log");
}

// However long the disk stays full, what waits for room is bounded: the lines beyond it are counted, and the log says
// how many it lost once there is room again.
TEST(Log, KeepsABoundedNumberOfLinesWhileTheDiskIsFull) {
    const test::SmallDisk disk(test::DataFolder() / "disk", 64);
    const auto path = disk.Folder() / "zorbel.log";
    Log::OpenFile(path);
    disk.Fill();
    // Fewer bytes than the disk takes once it is freed, so that every line kept finds room.
    constexpr int LINES = 2000;
    for (int line = 0; line < LINES; ++line)
        Log::Info("while full {}", line);
    disk.Free();
    Log::Info("after");
    Log::Info("and after");
    const std::string written = Files::Read(path).value_or("");
    EXPECT_THAT(written, testing::HasSubstr("info: while full 0\n"));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr(fmt::format("info: while full {}\n", LINES - 1))));
    EXPECT_THAT(written,
                testing::ContainsRegex("[0-9]+ lines of the log were lost while the disk was full\ninfo: after\n"));
    EXPECT_THAT(written, testing::EndsWith("info: and after\n"));
    Log::OpenFile(test::DataFolder() / "zorbel.log");
}

TEST(Log, KeepsTheLastRunsLogBesideItsOwn) {
    const auto path = test::DataFolder() / "zorbel.log";
    Files::Write(path, "the last run\n");
    Log::OpenFile(path);
    Log::Info("this run");
    EXPECT_EQ(Files::Read(path.string() + ".previous"), "the last run\n");
    EXPECT_THAT(Files::Read(path).value_or(""), testing::EndsWith("info: this run\n"));
}

// The last run's log cannot be set aside, for a folder of someone else's stands under its name. The new one is made all
// the same, in place of whatever stands at its path, without waiting on a pipe or writing through a link; where no
// file can be made, the game goes on with the terminal alone and says so there.
TEST(Log, OpensAnewWhateverStandsInItsPlace) {
    namespace fs = std::filesystem;
    const fs::path path = test::DataFolder() / "zorbel.log", outside = test::DataFolder() / "elsewhere" / "notes";
    const struct {
        const char* name;
        std::function<void()> plant;
    } places[] = {
        {"the last run's file", [&] { Files::Write(path, "the last run\n"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link outside", [&] { fs::create_symlink(outside, path); }},
        {"a folder", [&] { fs::create_directories(path / "inside"); }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        Files::Remove(test::DataFolder());
        Files::Write(outside, "the player's own");
        fs::create_directories(path.string() + ".previous/inside");
        place.plant();
        test::LogCapture log;
        std::atomic<bool> opened = false;
        std::thread opening([&] {
            Log::OpenFile(path);
            opened = true;
        });
        for (int tenth = 0; tenth < 100 && !opened; ++tenth)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A reader lets a log that waits on the pipe go on, so that the test ends.
        const bool inTime = opened;
        const int reader = inTime ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK);
        opening.join();
        close(reader);
        EXPECT_TRUE(inTime) << "the log waited on what stands in its place";
        Log::Info("the new run");

        EXPECT_EQ(Files::Read(outside), "the player's own");
        EXPECT_TRUE(fs::is_directory(path.string() + ".previous/inside"));
        if (std::string_view(place.name) == "a folder") {
            EXPECT_TRUE(fs::is_directory(path / "inside"));
            EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("this run goes on without it")));
        } else {
            EXPECT_TRUE(Files::IsPlainFile(path));
            EXPECT_THAT(Files::Read(path).value_or(""), testing::EndsWith("info: the new run\n"));
            EXPECT_THAT(log.warnings, testing::IsEmpty());
        }
    }
}

} // namespace
} // namespace zorbel
