#include "platform/storage/StateFile.h"

#include "platform/core/Json.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "support/Harness.h"
#include "support/HeldRenames.h"
#include "support/SmallDisk.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace zorbel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Held {
    std::string id;
    int order = 0;
    FIELDS(id, order)
};

const std::filesystem::path FOLDER = "services";
const std::filesystem::path FILE = FOLDER / "held.json", COPY = FOLDER / "held-copy.json";

std::filesystem::path InData(const std::filesystem::path& path) {
    return Paths::Data() / path;
}

/// What a damaged file held, or "a folder".
std::optional<std::string> Kept(const std::filesystem::path& path) {
    return std::filesystem::is_directory(InData(path)) ? "a folder" : Files::Read(InData(path));
}

/// Each way a file can be damaged: its bytes, or "a folder" for a folder in its place.
struct Damage {
    const char* name;
    std::string bytes;
};

std::vector<Damage> Damages() {
    const std::string whole = R"({"id": "kept", "order": 7})";
    return {{"garbage", "\xff{oops"},
            {"half", whole.substr(0, whole.size() / 2)},
            {"empty", ""},
            {"a list", "[1, 2]"},
            {"null", "null"},
            {"wrong types", R"({"id": 5, "order": "seven"})"},
            {"another record", R"({"Bomb": "five", "Fireball": 3})"},
            {"an empty record", "{}"},
            {"a huge number", R"({"id": "x", "order": 1e400})"},
            {"a 10 MB string", R"({"id": "x", "order": ")" + std::string(10'000'000, 'x') + "\"}"},
            {"a folder", "a folder"}};
}

void Damage(const std::filesystem::path& path, const std::string& bytes) {
    Files::Remove(InData(path));
    if (bytes == "a folder")
        std::filesystem::create_directories(InData(path) / "inside");
    else
        ASSERT_TRUE(Files::Write(InData(path), bytes));
}

class StateFileTest : public testing::Test {
protected:
    void SetUp() override {
        Files::Remove(InData(FOLDER));
        StateFile::Save("held", Held{"kept", 7});
    }
};

TEST_F(StateFileTest, ADamagedFileIsSetAsideNamedAndTheCopyRead) {
    for (const auto& [name, bytes] : Damages()) {
        SCOPED_TRACE(name);
        SetUp();
        Damage(FILE, bytes);
        test::LogCapture log;
        const Held held = StateFile::Load<Held>("held");
        EXPECT_EQ(held.id, "kept");
        EXPECT_EQ(held.order, 7);
        EXPECT_EQ(Kept(FOLDER / "held-damaged-1.json"), bytes);
        EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr("held.json is broken"), HasSubstr("held-damaged-1.json"),
                                                    HasSubstr("its copy is read"))));
        // The next write makes the file anew and leaves what was set aside as it was.
        StateFile::Save("held", Held{"next", 8});
        EXPECT_EQ(StateFile::Load<Held>("held").order, 8);
        EXPECT_EQ(Kept(FOLDER / "held-damaged-1.json"), bytes);
    }
}

TEST_F(StateFileTest, WithItsCopyDamagedTooItStartsAfreshAndKeepsBoth) {
    Damage(FILE, "\xff{oops");
    Damage(COPY, "[]");
    test::LogCapture log;
    const Held held = StateFile::Load<Held>("held");
    EXPECT_EQ(held.id, "");
    EXPECT_EQ(held.order, 0);
    EXPECT_EQ(Kept(FOLDER / "held-damaged-1.json"), "\xff{oops");
    EXPECT_EQ(Kept(FOLDER / "held-copy-damaged-1.json"), "[]");
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("held.json is broken"), HasSubstr("held-copy.json is broken")));
    EXPECT_THAT(log.warnings[0], HasSubstr("it starts afresh"));
    // A second damage is kept beside the first.
    Damage(FILE, "again");
    StateFile::Load<Held>("held");
    EXPECT_EQ(Kept(FOLDER / "held-damaged-1.json"), "\xff{oops");
    EXPECT_EQ(Kept(FOLDER / "held-damaged-2.json"), "again");
}

// The folder was replaced by a link to one outside: the damaged file there is read through it but not moved, and the
// warning says so rather than naming a kept file that is not there.
TEST_F(StateFileTest, ADamagedFileBehindALinkedFolderIsSaidNotToBeSetAside) {
    namespace fs = std::filesystem;
    const fs::path outside = Paths::Data().string() + "-outside";
    Files::Remove(outside);
    fs::rename(InData(FOLDER), outside);
    fs::create_symlink(outside, InData(FOLDER));
    ASSERT_TRUE(Files::Write(outside / "held.json", "\xff{oops"));
    test::LogCapture log;
    EXPECT_EQ(StateFile::Load<Held>("held").order, 7);
    EXPECT_THAT(log.warnings,
                ElementsAre(AllOf(HasSubstr("held.json is broken"), HasSubstr("it could not be set aside"))));
    EXPECT_EQ(Files::Read(outside / "held.json"), "\xff{oops");
    EXPECT_FALSE(Files::Exists(outside / "held-damaged-1.json"));
    Files::Remove(InData(FOLDER));
    Files::Remove(outside);
}

TEST_F(StateFileTest, AMissingFileIsTakenBackFromItsCopy) {
    Files::Remove(InData(FILE));
    test::LogCapture log;
    EXPECT_EQ(StateFile::Load<Held>("held").order, 7);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("held.json is missing, so its copy is read")));
    Files::Remove(InData(FOLDER));
    EXPECT_EQ(StateFile::Load<Held>("held").order, 0);
}

/// What the file and its copy hold, by their order; 0 for a file that is missing.
std::pair<int, int> OrdersOnDisk(const std::filesystem::path& data = Paths::Data()) {
    const auto order = [&](const std::filesystem::path& path) {
        Held held;
        if (const auto text = Files::Read(data / path))
            FromValue(Json::Parse(*text), held);
        return held.order;
    };
    return {order(FILE), order(COPY)};
}

/// Runs frames until the record's file changes, at most for a second; answers how many ran.
int StepUntilWritten() {
    const int before = OrdersOnDisk().first;
    int frames = 0;
    while (OrdersOnDisk().first == before && frames < Time::FRAMES_PER_SECOND) {
        Engine::Step();
        ++frames;
    }
    return frames;
}

TEST_F(StateFileTest, ARecordWaitsAFewSecondsAndIsWrittenAsItLastStoodItsCopyAFrameLater) {
    std::pair<int, int> midFrame;
    Engine::Post([&] {
        StateFile::SaveSoon("held", Held{"kept", 8});
        StateFile::SaveSoon("held", Held{"kept", 9});
        midFrame = OrdersOnDisk();
    });
    Engine::Step();
    EXPECT_EQ(midFrame, std::pair(7, 7));
    // A change while it waits does not put its write off.
    test::RunSeconds(StateFile::WAITING_SECONDS - 0.5);
    EXPECT_EQ(OrdersOnDisk(), std::pair(7, 7));
    Engine::Post([] { StateFile::SaveSoon("held", Held{"kept", 10}); });
    EXPECT_NEAR(StepUntilWritten(), Time::FRAMES_PER_SECOND / 2, 1);
    EXPECT_EQ(OrdersOnDisk(), std::pair(10, 7));
    EXPECT_EQ(StateFile::Load<Held>("held").order, 10);
    Engine::Step();
    EXPECT_EQ(OrdersOnDisk(), std::pair(10, 10));

    // Between frames there is no end to wait for.
    StateFile::SaveSoon("held", Held{"kept", 11});
    EXPECT_EQ(OrdersOnDisk(), std::pair(11, 11));
}

/// The write calls that this thread has made, as the kernel counts them.
long WritesOfThisThread() {
    std::ifstream io("/proc/thread-self/io");
    for (std::string field; io >> field;) {
        long count = 0;
        io >> count;
        if (field == "syscw:")
            return count;
    }
    return -1;
}

// The frames that write a record that waited hand its files to a thread of their own: a frame that wrote them would
// wait for the disk, and for the folder while another writer makes a file in it, as the store's does beside these when
// it syncs a purchase. A simulated frame waits for that thread, so the files hold the record as the frame ends.
TEST_F(StateFileTest, TheFramesThatWriteARecordThatWaitedLeaveItsFilesToAThreadOfTheirOwn) {
    Engine::Post([] { StateFile::SaveSoon("held", Held{"kept", 8}); });
    Engine::Step();
    test::RunSeconds(StateFile::WAITING_SECONDS - 0.5);
    ASSERT_EQ(OrdersOnDisk(), std::pair(7, 7));
    const long writes = WritesOfThisThread();
    ASSERT_GE(writes, 0) << "the kernel counts no thread's writes";
    std::vector<std::pair<int, int>> frames;
    while (OrdersOnDisk().second != 8 && frames.size() < Time::FRAMES_PER_SECOND) {
        Engine::Step();
        frames.push_back(OrdersOnDisk());
    }
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[frames.size() - 2], std::pair(8, 7)) << "the file, and the copy a frame later";
    EXPECT_EQ(frames.back(), std::pair(8, 8));
    EXPECT_EQ(WritesOfThisThread(), writes) << "a frame wrote the record's files itself";

    // A pause writes what waits itself, at once, for there may be no thread left to do it.
    Engine::Post([] { StateFile::SaveSoon("held", Held{"kept", 9}); });
    Engine::Step();
    Engine::SetPaused(true);
    EXPECT_EQ(OrdersOnDisk(), std::pair(9, 9));
    EXPECT_GT(WritesOfThisThread(), writes);
    Engine::SetPaused(false);
}

// On the real clock a frame leaves a record's files to the writer's thread, which a slow disk may keep in a write: a
// read, a write at once and a pause meanwhile wait for it, so that the record read is the newer, no older one follows
// or spoils the newer written at once, and a kill after the pause finds both files whole.
TEST_F(StateFileTest, AReadAWriteAtOnceOrAPauseWaitsForTheWritersThreadToWriteTheRecordItHolds) {
    if (test::RanOnTheRealClock())
        return;
    const auto framesUntil = [](const test::HeldRenames& hold) {
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             hold.Held() == 0 && std::chrono::steady_clock::now() < end;) {
            test::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return hold.Held() > 0;
    };
    constexpr double HELD_SECONDS = 0.3;
    test::LogCapture log;
    {
        // The file's write, held: the record read is the one it writes.
        test::HeldRenames hold(InData(FOLDER));
        Engine::Post([] { StateFile::SaveSoon("held", Held{"kept", 8}); });
        ASSERT_TRUE(framesUntil(hold));
        hold.LetGoAfter(HELD_SECONDS);
        EXPECT_EQ(StateFile::Load<Held>("held").order, 8);
    }
    {
        // Its copy's, a frame later: a record written at once meanwhile is the one both files keep.
        test::HeldRenames hold(InData(FOLDER));
        ASSERT_TRUE(framesUntil(hold));
        hold.LetGoAfter(HELD_SECONDS);
        StateFile::Save("held", Held{"kept", 9});
        EXPECT_EQ(OrdersOnDisk(), std::pair(9, 9));
    }
    {
        // A record written at once between frames, as well.
        test::HeldRenames hold(InData(FOLDER));
        Engine::Post([] { StateFile::SaveSoon("held", Held{"kept", 10}); });
        ASSERT_TRUE(framesUntil(hold));
        hold.LetGoAfter(HELD_SECONDS);
        StateFile::SaveSoon("held", Held{"kept", 11});
        EXPECT_EQ(OrdersOnDisk(), std::pair(11, 11));
    }
    Engine::Post([] { StateFile::SaveSoon("held", Held{"kept", 12}); });
    {
        // A pause while the thread holds the copy: both files are whole once it returns.
        test::HeldRenames hold(InData(FOLDER));
        ASSERT_TRUE(framesUntil(hold));
    }
    {
        test::HeldRenames hold(InData(FOLDER));
        ASSERT_TRUE(framesUntil(hold));
        ASSERT_EQ(OrdersOnDisk(), std::pair(12, 11));
        hold.LetGoAfter(HELD_SECONDS);
        Engine::SetPaused(true);
        EXPECT_EQ(OrdersOnDisk(), std::pair(12, 12));
        Engine::SetPaused(false);
    }
    test::RunFrames(2);
    EXPECT_EQ(OrdersOnDisk(), std::pair(12, 12));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(StateFileTest, APauseOrAQuitLeavesNothingWaiting) {
    // The game may be killed at any moment once it is paused, and never see another frame.
    std::pair<int, int> paused, afterPause;
    Engine::Post([&] {
        StateFile::SaveSoon("held", Held{"kept", 8});
        Engine::SetPaused(true);
        paused = OrdersOnDisk();
        StateFile::SaveSoon("held", Held{"kept", 9});
        afterPause = OrdersOnDisk();
        Engine::SetPaused(false);
    });
    Engine::Step();
    EXPECT_EQ(paused, std::pair(8, 8));
    EXPECT_EQ(afterPause, std::pair(9, 9));

    // Nor does a pause that comes while a record waits, or while its copy is a frame behind; and while the game is
    // paused, a frame writes what it changed when it ends.
    Engine::Post([] { StateFile::SaveSoon("held", Held{"kept", 10}); });
    Engine::Step();
    Engine::SetPaused(true);
    EXPECT_EQ(OrdersOnDisk(), std::pair(10, 10));
    Engine::Post([] { StateFile::SaveSoon("held", Held{"kept", 11}); });
    Engine::Step();
    EXPECT_EQ(OrdersOnDisk(), std::pair(11, 11));
    Engine::SetPaused(false);
    Engine::Post([] { StateFile::SaveSoon("held", Held{"kept", 12}); });
    test::RunSeconds(StateFile::WAITING_SECONDS - 0.5);
    StepUntilWritten();
    ASSERT_EQ(OrdersOnDisk(), std::pair(12, 11));
    Engine::SetPaused(true);
    EXPECT_EQ(OrdersOnDisk(), std::pair(12, 12));
    Engine::SetPaused(false);

    // Nor a quit, after which there is no frame at all.
    Engine::Post([] { StateFile::SaveSoon("held", Held{"kept", 13}); });
    Engine::Step();
    ASSERT_EQ(OrdersOnDisk(), std::pair(12, 12));
    Engine::Quit();
    EXPECT_EQ(OrdersOnDisk(), std::pair(13, 13));
}

TEST_F(StateFileTest, AWriteAtOnceIsOnTheDiskWhenItReturnsAndNoOlderRecordFollowsIt) {
    std::pair<int, int> afterWrite;
    Engine::Post([&] {
        StateFile::SaveSoon("held", Held{"kept", 8});
        StateFile::Save("held", Held{"kept", 9});
        afterWrite = OrdersOnDisk();
    });
    Engine::Step();
    EXPECT_EQ(afterWrite, std::pair(9, 9));
    EXPECT_EQ(OrdersOnDisk(), std::pair(9, 9));

    // Nor does the record that waited, once its wait is over, nor the copy that was to follow its file a frame later.
    int order = 10;
    for (const auto write : {+[](int order) { StateFile::Save("held", Held{"kept", order}); },
                             +[](int order) { StateFile::SaveSoon("held", Held{"kept", order}); }}) {
        Engine::Post([order] { StateFile::SaveSoon("held", Held{"kept", order}); });
        Engine::Step();
        write(order + 1);
        Engine::Step();
        EXPECT_EQ(OrdersOnDisk(), std::pair(order + 1, order + 1));
        test::RunSeconds(StateFile::WAITING_SECONDS + 0.1);
        EXPECT_EQ(OrdersOnDisk(), std::pair(order + 1, order + 1)) << "the record that waited followed";
        Engine::Post([order] { StateFile::SaveSoon("held", Held{"kept", order + 2}); });
        test::RunSeconds(StateFile::WAITING_SECONDS - 0.5);
        StepUntilWritten();
        ASSERT_EQ(OrdersOnDisk(), std::pair(order + 2, order + 1));
        write(order + 3);
        Engine::Step();
        EXPECT_EQ(OrdersOnDisk(), std::pair(order + 3, order + 3)) << "the copy that waited followed";
        order += 10;
    }
}

TEST_F(StateFileTest, AWriterAnswersEachRecordInOrderOnlyOnceItsFileHoldsItAndAFailedWriteAsFailed) {
    StateFile::DurableWriter writer("held");
    std::vector<std::pair<bool, std::pair<int, int>>> heard;
    for (const int order : {1, 2, 3})
        writer.Write(ToValue(Held{"kept", order}), [&](bool written) { heard.emplace_back(written, OrdersOnDisk()); });
    Engine::Step();
    EXPECT_THAT(heard, ElementsAre(std::pair(true, std::pair(1, 1)), std::pair(true, std::pair(2, 2)),
                                   std::pair(true, std::pair(3, 3))));

    // A file that cannot be written is answered so, and its copy does not take the record either: read in the place of
    // the file that stands in the way, it would hold what its writer was told did not go through.
    heard.clear();
    Damage(FILE, "a folder");
    test::LogCapture log;
    writer.Write(ToValue(Held{"kept", 4}), [&](bool written) { heard.emplace_back(written, OrdersOnDisk()); });
    Engine::Step();
    EXPECT_THAT(heard, ElementsAre(std::pair(false, std::pair(0, 3))));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("held.json cannot be written")));
    EXPECT_EQ(StateFile::Load<Held>("held").order, 3);
}

// A record that holds payments is safe once its file holds it, whatever became of its copy: on a disk with room for
// the file's new record and then none for its copy's, the write is answered as done and read back, the copy keeps the
// record before it, and catches up at the next write once there is room.
TEST_F(StateFileTest, ADurableRecordIsDoneOnceItsFileHoldsItThoughAFullDiskTakesNotItsCopy) {
    const test::SmallDisk disk(test::DataFolder() / "disk", 256);
    Paths::Override(disk.Folder());
    ASSERT_TRUE(StateFile::SaveDurably("held", Held{"kept", 1}));
    // A record of two blocks, where each file holds one: the file's new one fits beside the old, and once that is
    // replaced, the one block left is too little for the copy's.
    const std::string longer(6000, 'x');
    disk.Fill(8);
    {
        test::LogCapture log;
        EXPECT_TRUE(StateFile::SaveDurably("held", Held{longer, 2}));
        EXPECT_EQ(OrdersOnDisk(), std::pair(2, 1));
        EXPECT_THAT(log.warnings,
                    ElementsAre(AllOf(HasSubstr("held-copy.json cannot be written"), HasSubstr("the disk is full"))));
    }
    EXPECT_EQ(StateFile::Load<Held>("held").order, 2);
    disk.Fill();
    EXPECT_FALSE(StateFile::SaveDurably("held", Held{longer, 3}));
    EXPECT_EQ(OrdersOnDisk(), std::pair(2, 1));
    disk.Free();
    EXPECT_TRUE(StateFile::SaveDurably("held", Held{longer, 4}));
    EXPECT_EQ(OrdersOnDisk(), std::pair(4, 4));
    Paths::Override(test::DataFolder());
}

TEST_F(StateFileTest, EachFrameWritesItsRecordWhereverTheDataFolderIsAndWhateverBecameOfTheFiles) {
    const std::filesystem::path first = Paths::Data(), second = first / "elsewhere";
    // The frames of the wait, and the next for the copy.
    const auto inFrames = [](const Action& change) {
        Engine::Post(change);
        test::RunSeconds(StateFile::WAITING_SECONDS + 0.1);
    };
    const auto save = [&](int order) { inFrames([order] { StateFile::SaveSoon("held", Held{"kept", order}); }); };
    save(8);
    Files::Remove(InData(FOLDER));
    save(8);
    EXPECT_EQ(OrdersOnDisk(), std::pair(8, 8)) << "the same record again, after its files were removed";

    ASSERT_TRUE(Files::Write(InData(FILE), "\xff{oops"));
    save(8);
    EXPECT_EQ(OrdersOnDisk(), std::pair(8, 8)) << "the same record again, over a damaged file";

    // A record that changed before the data folder moved goes where it was when it changed.
    inFrames([&] {
        StateFile::SaveSoon("held", Held{"kept", 9});
        Paths::Override(second);
        StateFile::SaveSoon("held", Held{"kept", 10});
    });
    Paths::Override(first);
    EXPECT_EQ(OrdersOnDisk(first), std::pair(9, 9));
    EXPECT_EQ(OrdersOnDisk(second), std::pair(10, 10));
    save(10);
    EXPECT_EQ(OrdersOnDisk(first), std::pair(10, 10)) << "the same record in the first folder, back again";
}

} // namespace
} // namespace zorbel
