/*
 * Checks how display refreshes become game frames, how the command line is read, and how the
 * program stops when it cannot run. The pacer tests feed in elapsed seconds and add up the frames
 * that come due. The last two tests start the built program as a child process and judge it by its
 * exit status, its error output and the files it leaves. The child gets an empty environment and
 * so no display, which is why even a start with good arguments is expected to end with an error.
 */
#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "content/common/ContentStep.h"
#include "platform/assets/Content.h"
#include "platform/core/Random.h"
#include "platform/scene/Time.h"
#include "platform/storage/PrefsDatabase.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
    for (int refreshRate : {20, 50, 60, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        // Ten seconds of refreshes: at 20 Hz each one owes three frames, at 144 Hz fewer than one
        // on average, and both come to 600. The one frame of tolerance is for a remainder not yet
        // due.
        for (int refresh = 0; refresh < refreshRate * 10; ++refresh)
            frames += pacer.Advance(1.0 / refreshRate).frames;
        EXPECT_NEAR(frames, 600, 1) << refreshRate;
    }
}

// The game's clock moves only by whole steps, so its time is the frames run times the step.
TEST(FramePacer, GameTimeKeepsToRealTimeAt30And60And144Hz) {
    constexpr double REAL_SECONDS = 20;
    // A fixed seed gives the same jitter in each run, so a failure can be repeated.
    RandomGenerator jitter(7);
    for (int refreshRate : {30, 60, 144}) {
        FramePacer pacer;
        int frames = 0, mostAtOnce = 0;
        double realSeconds = 0;
        // The loop ends by elapsed time, not by a count, because jitter and missed refreshes
        // change how many fit. Refresh 0 counts as missed too, so each rate begins with a double
        // period.
        for (int refresh = 0; realSeconds < REAL_SECONDS; ++refresh) {
            // Refreshes come a little early or late, and now and then one is missed.
            const double period = (refresh % 97 == 0 ? 2.0 : 1.0) / refreshRate;
            const double seconds = period + double{jitter.Range(-0.001f, 0.001f)};
            realSeconds += seconds;
            const int due = pacer.Advance(seconds).frames;
            frames += due;
            mostAtOnce = std::max(mostAtOnce, due);
        }
        EXPECT_NEAR(frames * double{Time::STEP}, realSeconds, 1.5 * Time::STEP) << refreshRate << " Hz";
        // Smooth as well: a missed refresh is made up at the next, never later by a burst.
        EXPECT_LE(mostAtOnce, 2 * std::ceil(60.0 / refreshRate)) << refreshRate << " Hz";
    }
}

TEST(FramePacer, IgnoresJitterAndDoesNotRaceAfterAStall) {
    FramePacer pacer;
    for (int refresh = 0; refresh < 100; ++refresh)
        EXPECT_EQ(pacer.Advance(1.0 / 60 + (refresh % 2 ? 0.002 : -0.002)).frames, 1);
    // A stall may run only the capped number of frames. The rest has to come back as skipped
    // seconds, so that both together still account for the ten.
    const FramePacer::Due due = pacer.Advance(10.001);
    EXPECT_EQ(due.frames, FramePacer::MOST_FRAMES_AT_ONCE);
    EXPECT_NEAR(due.frames / 60.0 + due.skippedSeconds, 10, 0.001);
}

TEST(CommandLine, TakesValuesInBothForms) {
    // The list begins with the first option; no program name stands before it.
    const char* arguments[] = {"--data", "saves", "--size=600x800"};
    const auto options = CommandLine::Parse(arguments).options;
    EXPECT_EQ(options.dataFolder, "saves");
    EXPECT_EQ(options.size, Vec2i(600, 800));
}

TEST(Application, RefusesBadInputWithOneLineThatNamesIt) {
    // The process id keeps test runs that overlap out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / fmt::format("zorbel-app-{}", getpid());
    const fs::path game = Content::Root().parent_path() / "zorbel";
    content::WriteFile(folder / "broken/settings.json", "{");
    // This copy has no content beside it, which the last row needs.
    fs::copy_file(game, folder / "zorbel");
    const struct {
        fs::path program;
        const char* arguments;
        const char* named;
        // A broken settings file, which is optional, is told and the game goes on without it.
        const char* alsoNamed = nullptr;
    } cases[] = {{game, "--fast", "--fast"},           {game, "--size 720x", "720x"},
                 {game, "--data", "--data needs"},     {game, "--data broken", "no display", "settings.json is broken"},
                 {game, "--data fresh", "no display"}, {folder / "zorbel", "--data fresh", "content is missing"}};
    for (const auto& [program, arguments, named, alsoNamed] : cases) {
        // Running inside the folder makes the relative --data paths and the errors file land
        // there. A program that hangs is ended by timeout with status 124, which fails the check
        // for EXIT_FAILURE.
        const std::string command = fmt::format("cd '{0}' && env -i timeout 20 '{1}' {2} 2>errors", folder.string(),
                                                program.string(), arguments);
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), EXIT_FAILURE) << arguments;
        const std::string errors = content::ReadFile(folder / "errors");
        EXPECT_THAT(errors, testing::HasSubstr(named));
        if (alsoNamed)
            EXPECT_THAT(errors, testing::HasSubstr(alsoNamed));
        EXPECT_EQ(std::ranges::count(errors, '\n'), alsoNamed ? 2 : 1) << errors;
    }
    fs::remove_all(folder);
}

// The first copy is this test, which holds the save's lock as a running game does.
TEST(Application, ASecondCopySaysSoAndLeavesTheFirstsFilesAlone) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("zorbel-second-{}", getpid());
    // Beside the folder and not in it, or the error output itself would show up as a changed file
    // in the comparison.
    const fs::path errors = folder.string() + ".errors";
    fs::create_directories(folder);
    PrefsDatabase::Create(folder / "save.db", {{"MaxUnlockedLevel", std::int64_t{40}}});
    content::WriteFile(folder / "zorbel.log", "what the first copy logged\n");
    // The lock is taken on the folder itself. O_CLOEXEC keeps the descriptor from passing to the
    // program started below.
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB makes a lock held elsewhere fail at once where the test would otherwise wait.
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    // Keyed by name, so the order in which the directory is listed does not matter.
    const auto contents = [&] {
        std::map<std::string, std::string> files;
        for (const auto& each : fs::directory_iterator(folder))
            files[each.path().filename()] = content::ReadFile(each.path());
        return files;
    };
    const auto first = contents();

    const fs::path game = Content::Root().parent_path() / "zorbel";
    const std::string command =
        fmt::format("env -i timeout 20 '{}' --data '{}' 2>'{}'", game.string(), folder.string(), errors.string());
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), EXIT_FAILURE);
    const std::string told = content::ReadFile(errors);
    EXPECT_THAT(told, testing::HasSubstr("already running"));
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    // Covers the log as well: the second copy must give up before it begins a log of its own.
    EXPECT_EQ(contents(), first);

    close(lock);
    fs::remove(errors);
    fs::remove_all(folder);
}

} // namespace
} // namespace zorbel
