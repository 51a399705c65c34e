// The whole game under the driver, measured the way a player meets it. Each benchmark runs once and reports its figures
// as counters, which the table of targets in Main.cpp reads. They share one game, but each brings it to the scene that
// it measures and checks that it is there, so that any of them runs alone and in any order.
#include "Measures.h"

#include "board/BubbleBoard.h"
#include "board/BubbleGrid.h"
#include "board/bubble/Bubble.h"
#include "driver/Bot.h"
#include "driver/Driver.h"
#include "driver/MapMoves.h"
#include "foundation/Constants.h"
#include "foundation/ui/canvas/FrostOverlay.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/Geometry.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/services/AppStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiEvents.h"
#include "play/GameplayController.h"
#include "shell/QelLoading.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/scroll/ScrollController.h"
#include "store/billing/BillingManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>
#include <variant>

namespace zorbel::bench {
namespace {

namespace Levels = Constants::Levels;

/// A late level, for opening and drawing.
constexpr int LATE_LEVEL = 900;
/// A level without specials, whose board the chain replaces.
constexpr int PLAIN_LEVEL = 57;
constexpr int CHAIN_SHOTS = 3;
/// The seed of the generator that the chain's shots draw from: the game's own.
constexpr std::uint64_t CHAIN_SEED = 1;
constexpr int FRAMES_MEASURED = 120;
constexpr int LEVELS_PLAYED = 200;
constexpr int LEVELS_BEFORE_BASELINE = 10;
constexpr int FAR_LEVEL = GlobalData::MAX_LEVEL;
/// A single frame of the map takes well under a millisecond and varies by more than that, so many are measured, in
/// turns of four seconds of the game.
constexpr int TURNS = 5;
constexpr int FRAMES_A_TURN = 240;
/// Seconds, each begun by a tap on an answer, a press of the back key or nothing, that may be needed to bring the map
/// to rest.
constexpr int SETTLING_TRIES = 20;

// ---- The frame's own CPU time ----

/// The calling thread's processor time, in milliseconds.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The real time since `start`, in milliseconds.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// With ZORBEL_BENCH_SLOWEST set to a number, the rows that keep frames list that many of their slowest, section by
/// section: a way of finding where a spike's time went.
int SlowestFramesListed() {
    static const int count = std::getenv("ZORBEL_BENCH_SLOWEST") ? std::atoi(std::getenv("ZORBEL_BENCH_SLOWEST")) : 0;
    return count;
}

constexpr const char* PHASE_NAMES[] = {"begin",     "input",     "pointers", "physics", "tweens",
                                       "animation", "particles", "layout",   "audio",   "commit"};

/// A frame's marks: where it stood on the thread's clock as it reached each one.
struct Mark {
    const char* name;
    std::int64_t frame;
    double milliseconds;
};
using Sections = std::vector<Mark>;

/// What the kernel did to the calling thread: pages it faulted in, from memory or from the disk, and the times it gave
/// up the processor of its own accord or had it taken away.
struct KernelCounts {
    long minorFaults = 0, majorFaults = 0, voluntarySwitches = 0, involuntarySwitches = 0;

    static KernelCounts OfThread() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {usage.ru_minflt, usage.ru_majflt, usage.ru_nvcsw, usage.ru_nivcsw};
    }
    KernelCounts operator-(const KernelCounts& other) const {
        return {minorFaults - other.minorFaults, majorFaults - other.majorFaults,
                voluntarySwitches - other.voluntarySwitches, involuntarySwitches - other.involuntarySwitches};
    }
    KernelCounts& operator+=(const KernelCounts& other) {
        minorFaults += other.minorFaults;
        majorFaults += other.majorFaults;
        voluntarySwitches += other.voluntarySwitches;
        involuntarySwitches += other.involuntarySwitches;
        return *this;
    }
};

/// The calling thread's time on a processor and waiting in the queue for one, in milliseconds: what a frame's real time
/// holds beyond them it spent asleep, waiting on the disk, a lock or another thread.
std::pair<double, double> ScheduledMilliseconds() {
    double run = 0, queued = 0;
    std::ifstream("/proc/thread-self/schedstat") >> run >> queued;
    return {run / 1e6, queued / 1e6};
}

/// What a `FrameRecorder` does besides keeping each frame's own CPU time.
struct Recording {
    /// Whether a frame's time includes building its draw list.
    bool buildsDrawList = true;
    /// Whether each frame's faults and switches are kept too, which costs each frame two calls to the kernel.
    bool countsKernel = SlowestFramesListed() > 0;
    /// Whether each frame's time asleep is kept, which costs it two reads of a file of the kernel's.
    bool countsSleep = false;
};

/// While it lives, each frame's own CPU time is kept: the engine's step and, unless told otherwise, building its draw
/// list, short of the graphics driver.
class FrameRecorder {
public:
    explicit FrameRecorder(Recording recording = {}) : recording(recording) { active = this; }
    ~FrameRecorder() { active = nullptr; }
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    std::vector<double> milliseconds;
    /// Each frame's real time, from its beginning to its end: what a frame that waits, as on the disk, also spends.
    std::vector<double> realMilliseconds;
    FrameStats lastStats;
    /// Each frame's sections, when the slowest frames are to be listed.
    std::vector<Sections> sections;
    /// Each frame's faults and switches, counted outside its time, when they are to be kept.
    std::vector<KernelCounts> kernel;
    /// Each frame's real time asleep, neither running nor waiting for a processor, when it is to be kept.
    std::vector<double> asleepMilliseconds;

    static void Begin() {
        if (!active)
            return;
        if (active->recording.countsKernel)
            active->kernelAtStart = KernelCounts::OfThread();
        if (active->recording.countsSleep)
            active->scheduledAtStart = ScheduledMilliseconds();
        active->realStart = std::chrono::steady_clock::now();
        active->start = ThreadMilliseconds();
        active->current = {{"frame", Time::FrameCount(), active->start}};
    }
    /// The moment at which the engine reached a phase's hooks.
    template <Phase phase>
    static void Mark() {
        if (active && active->isBreakingDown)
            active->current.push_back({PHASE_NAMES[static_cast<int>(phase)], 0, ThreadMilliseconds()});
    }
    static void End() {
        if (!active)
            return;
        Mark<Phase::Commit>();
        if (active->recording.buildsDrawList)
            active->lastStats = Graphics::MeasureFrame();
        const double end = ThreadMilliseconds();
        active->milliseconds.push_back(end - active->start);
        active->realMilliseconds.push_back(MillisecondsSince(active->realStart));
        if (active->recording.countsKernel)
            active->kernel.push_back(KernelCounts::OfThread() - active->kernelAtStart);
        if (active->recording.countsSleep) {
            const auto [run, queued] = ScheduledMilliseconds();
            // A frame that never gave up the processor slept for none of it: on a virtual machine, the real time
            // beyond its run and its wait in the queue is what the host took from the machine (its steal time).
            const bool gaveUp = !active->recording.countsKernel || active->kernel.back().voluntarySwitches > 0;
            active->asleepMilliseconds.push_back(gaveUp ? std::max(0.0, active->realMilliseconds.back() -
                                                                            (run - active->scheduledAtStart.first) -
                                                                            (queued - active->scheduledAtStart.second))
                                                        : 0);
        }
        if (active->isBreakingDown) {
            active->current.push_back({"draw list", 0, end});
            active->sections.push_back(std::move(active->current));
        }
    }

private:
    static inline FrameRecorder* active = nullptr;
    Recording recording;
    bool isBreakingDown = SlowestFramesListed() > 0;
    double start = 0;
    std::chrono::steady_clock::time_point realStart;
    KernelCounts kernelAtStart;
    std::pair<double, double> scheduledAtStart;
    Sections current;
};

/// The own CPU time of some work outside the frames.
double TimeOf(const std::function<void()>& work) {
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

FrameHook beginHook(Phase::Begin, &FrameRecorder::Begin);
FrameHook inputHook(Phase::Input, &FrameRecorder::Mark<Phase::Input>);
FrameHook pointersHook(Phase::Pointers, &FrameRecorder::Mark<Phase::Pointers>);
FrameHook physicsHook(Phase::Physics, &FrameRecorder::Mark<Phase::Physics>);
FrameHook tweensHook(Phase::Tweens, &FrameRecorder::Mark<Phase::Tweens>);
FrameHook animationHook(Phase::Animation, &FrameRecorder::Mark<Phase::Animation>);
FrameHook particlesHook(Phase::Particles, &FrameRecorder::Mark<Phase::Particles>);
FrameHook layoutHook(Phase::Layout, &FrameRecorder::Mark<Phase::Layout>);
FrameHook audioHook(Phase::Audio, &FrameRecorder::Mark<Phase::Audio>);
FrameHook endHook(Phase::Commit, &FrameRecorder::End);

/// Draws the frame on the device's own frame buffer and waits until its picture is finished, as the window's would be,
/// without reading it back.
void DrawFinishedFrame() {
    Window::Device().DrawFinished(Screen::Width(), Screen::Height(),
                                  [] { Graphics::DrawFrame(Rect::FromCorners({0, 0}, Screen::Size())); });
}

/// While it lives, each frame is also drawn at the end of its step, on the device's own frame buffer and finished as
/// the window's would be, and kept with the processor time of the main thread and the real time, both from the frame's
/// beginning to its picture finished, under the name of the stage that it belongs to.
class DrawnFrameRecorder {
public:
    DrawnFrameRecorder() { active = this; }
    ~DrawnFrameRecorder() { active = nullptr; }
    DrawnFrameRecorder(const DrawnFrameRecorder&) = delete;
    DrawnFrameRecorder& operator=(const DrawnFrameRecorder&) = delete;

    struct Frame {
        std::string stage;
        int index = 0;
        double ownMilliseconds = 0, realMilliseconds = 0;
        /// Of the processor time, the step's before the drawing; and the textures that the drawing uploaded.
        double stepMilliseconds = 0;
        int uploads = 0;
    };
    std::vector<Frame> frames;
    /// Where the frames from now on belong.
    void BeginStage(std::string name) {
        stage = std::move(name);
        index = 0;
    }

    static void Begin() {
        if (!active)
            return;
        active->start = std::chrono::steady_clock::now();
        active->startOfWork = ThreadMilliseconds();
    }
    static void End() {
        if (!active)
            return;
        GraphicsDevice& device = Window::Device();
        const double step = ThreadMilliseconds() - active->startOfWork;
        const int uploads = device.UploadCount();
        DrawFinishedFrame();
        active->frames.push_back({.stage = active->stage,
                                  .index = active->index++,
                                  .ownMilliseconds = ThreadMilliseconds() - active->startOfWork,
                                  .realMilliseconds = MillisecondsSince(active->start),
                                  .stepMilliseconds = step,
                                  .uploads = device.UploadCount() - uploads});
    }

private:
    static inline DrawnFrameRecorder* active = nullptr;
    std::string stage;
    int index = 0;
    std::chrono::steady_clock::time_point start;
    double startOfWork = 0;
};

FrameHook drawnBeginHook(Phase::Begin, &DrawnFrameRecorder::Begin);
FrameHook drawnEndHook(Phase::Commit, &DrawnFrameRecorder::End);

/// Prints the slowest frames, each with the time from one mark to the next. The marks' hooks run after the engine's
/// own in each phase, so a section named after a phase holds the work before it and that phase's hooks: "tweens" the
/// components' OnFrame and the tweens, "commit" the end of the frame's work and the writing of records and the save.
void ListSlowestFrames(const char* row, const FrameRecorder& recorder) {
    std::vector<std::size_t> order(recorder.sections.size());
    std::iota(order.begin(), order.end(), 0);
    const auto count = std::min<std::size_t>(order.size(), SlowestFramesListed());
    std::ranges::partial_sort(order, order.begin() + static_cast<std::ptrdiff_t>(count), std::greater{},
                              [&](std::size_t i) { return recorder.milliseconds[i]; });
    for (std::size_t i = 0; i < count; ++i) {
        const Sections& marks = recorder.sections[order[i]];
        std::string line =
            fmt::format("{} frame {}: {:.3f} ms", row, marks.front().frame, recorder.milliseconds[order[i]]);
        for (std::size_t mark = 1; mark < marks.size(); ++mark)
            line +=
                fmt::format(", {} {:.3f}", marks[mark].name, marks[mark].milliseconds - marks[mark - 1].milliseconds);
        const KernelCounts& kernel = recorder.kernel[order[i]];
        line += fmt::format("; faults {} minor, {} major; switches {} voluntary, {} involuntary", kernel.minorFaults,
                            kernel.majorFaults, kernel.voluntarySwitches, kernel.involuntarySwitches);
        fmt::print(stderr, "{}\n", line);
    }
}

/// A thread of the process, with the time it has run on a processor and the time it has waited in the queue for one.
struct ThreadTimes {
    std::string name;
    double runMilliseconds = 0, waitMilliseconds = 0;
};

/// The threads alive in the process, by id.
std::map<int, ThreadTimes> ThreadsAlive() {
    std::map<int, ThreadTimes> threads;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error)) {
        ThreadTimes& thread = threads[std::stoi(entry.path().filename())];
        std::ifstream(entry.path() / "comm") >> thread.name;
        double runNanoseconds = 0, waitNanoseconds = 0;
        std::ifstream(entry.path() / "schedstat") >> runNanoseconds >> waitNanoseconds;
        thread.runMilliseconds = runNanoseconds / 1e6;
        thread.waitMilliseconds = waitNanoseconds / 1e6;
    }
    return threads;
}

/// Below this, a thread counts as idle: it neither ran nor waited for a processor.
constexpr double IDLE_MILLISECONDS = 0.01;

/// Prints each thread alive at the end with what it ran and waited for a processor since `before`, the busiest first,
/// and how many were idle.
void ListThreads(const char* row, const std::map<int, ThreadTimes>& before, double realMilliseconds) {
    std::vector<std::pair<int, ThreadTimes>> ran;
    for (const auto& [id, thread] : ThreadsAlive()) {
        const auto earlier = before.find(id);
        ThreadTimes since = thread;
        if (earlier != before.end()) {
            since.runMilliseconds -= earlier->second.runMilliseconds;
            since.waitMilliseconds -= earlier->second.waitMilliseconds;
        }
        ran.emplace_back(id, since);
    }
    std::ranges::sort(ran, std::greater{}, [](const auto& each) { return each.second.runMilliseconds; });
    fmt::print(stderr, "{}: {} threads over {:.1f} ms", row, ran.size(), realMilliseconds);
    int idle = 0;
    for (const auto& [id, thread] : ran) {
        if (thread.runMilliseconds + thread.waitMilliseconds < IDLE_MILLISECONDS) {
            ++idle;
            continue;
        }
        fmt::print(stderr, "; {} {}{} ran {:.2f} ms, waited {:.2f} ms", thread.name, id,
                   before.contains(id) ? "" : " (new)", thread.runMilliseconds, thread.waitMilliseconds);
    }
    fmt::print(stderr, "; {} idle\n", idle);
}

double Sum(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum;
}

double Longest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::ranges::max_element(values);
}

// ---- The game ----

bool IsTransitionOver() {
    return QelLoading::HasInstance() && QelLoading::Instance()->IsSnowFlakeHidden();
}

std::filesystem::path MakeDataFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zorbel-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a data folder");
    return pattern;
}

/// Removed after the game that uses it has closed.
struct DataFolder {
    std::filesystem::path path = MakeDataFolder();
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// Set in a process of this program that takes a row on the real clock, as a player's game runs.
bool isOnTheRealClock = false;

/// The moment at which the game's clock starts, as under the driver, so that timers, events and everything that they
/// draw from the shared generator come out the same in every run. On the real clock there is no such moment.
struct StartOfTime {
    StartOfTime() {
        if (!isOnTheRealClock)
            Clock::Simulate(*DateTime::TryParse("2026-03-03T10:00:00Z"));
    }
};

struct Session {
    DataFolder folder;
    StartOfTime clock;
    driver::Driver driver{
        {.game = {.dataFolder = folder.path, .size = {720, 1280}, .seed = 1, .window = false, .locale = "en_US"},
         .lenient = true}};
};

std::unique_ptr<Session> session;

/// A returning player far enough on for the village, whose first visits are over, and on whom the month's pass runs:
/// the driver's commands as the screens' returning player has them, with the events' turns left free.
constexpr const char* RETURNING_PLAYER = R"(
pref FirstTimeOpenApp 1
pref MaxUnlockedLevel 121
pref Lifes 5
greeters off level-up-lesson map-lesson daily-gift pass tourney
)";

/// Once the managers stand: a live event, a short event and the thief as the next map event, each by its tester
/// switch, and a built village. The race begins on the map, from its pop-up.
constexpr const char* EVENTS_LIVE = R"(
force-event thief
force-short-event rush
rush bomb
live-event keyrush
village 500 3 2
)";

/// The one game of the process, up on its menu, with the events of a returning player live.
driver::Driver& Game() {
    if (!session) {
        session = std::make_unique<Session>();
        session->driver.Run(RETURNING_PLAYER);
        session->driver.Start();
        if (!session->driver.RunUntil([] { return IsTransitionOver() && (Levels::IsMenu() || Levels::IsMap()); }))
            throw std::runtime_error("the game has not come up");
        session->driver.Run(EVENTS_LIVE);
    }
    return session->driver;
}

/// With ZORBEL_BENCH_SCREENSHOTS set to a folder, keeps a picture of what a measurement sees there.
void Look(const char* name) {
    if (const char* folder = std::getenv("ZORBEL_BENCH_SCREENSHOTS"))
        Game().Run(fmt::format("screenshot {}/{}.png", folder, name));
}

/// Changes scene as the game does, and answers the frames of the change.
std::vector<double> OpenScene(int scene) {
    driver::Driver& driver = Game();
    const auto current = [] { return GameplayController::HasInstance() ? GameplayController::Instance() : nullptr; };
    const auto previous = current();
    FrameRecorder recorder;
    if (scene == Levels::GAME) {
        GlobalData::Level = LevelSelectController::QueuedLevel;
        QelLoading::Instance()->ShowLevelLoadingEffect(Levels::GAME);
        if (!driver.RunUntil([&] { return !previous && current() && IsTransitionOver(); }))
            throw std::runtime_error("the level does not open");
    } else {
        QelLoading::Instance()->ShowLevelLoadingEffect(scene);
        if (!driver.RunUntil([&] { return Levels::IsMap() && IsTransitionOver(); }))
            throw std::runtime_error("the map does not open");
    }
    return recorder.milliseconds;
}

std::vector<double> OpenLevel(int level) {
    if (!Levels::IsMap())
        OpenScene(Levels::MAP);
    LevelSelectController::QueuedLevel = level;
    return OpenScene(Levels::GAME);
}

/// The median own CPU time of a frame, and the stats of the last.
std::pair<double, FrameStats> SteadyFrames(int count = FRAMES_MEASURED) {
    FrameRecorder recorder;
    Game().RunFrames(count);
    return {Percentile(recorder.milliseconds, 50), recorder.lastStats};
}

/// The process's processor time, all threads together, in milliseconds.
double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The least that a frame at 720x1280 costs the software rasteriser: an opaque background over the whole screen and
/// `QUADS` blended quads the size of a bubble on the board, scattered over it, with nothing else. Its textures are its
/// own, and small, so that drawing it loads no page of the game's.
class Floor {
public:
    static constexpr int QUADS = 400;
    static constexpr float QUAD_PIXELS = 72;

    Floor() {
        Bitmap sky = Bitmap::Filled(256, 256, {});
        for (int y = 0; y < sky.height; ++y)
            for (int x = 0; x < sky.width; ++x)
                sky.SetPixel(x, y,
                             {0.3f + 0.002f * static_cast<float>(y), 0.7f, 0.95f - 0.001f * static_cast<float>(x), 1});
        Bitmap disc = Bitmap::Filled(72, 72, {});
        for (int y = 0; y < disc.height; ++y)
            for (int x = 0; x < disc.width; ++x) {
                const float distance = glm::length(Vec2(x, y) + 0.5f - 36.f) / 36.f;
                disc.SetPixel(x, y, {0.9f, 0.3f + 0.4f * distance, 0.2f, std::clamp((1 - distance) * 8, 0.f, 1.f)});
            }
        background = Sprite(Texture(sky));
        quad = Sprite(Texture(disc));
    }

    /// The processor time that the last drawing took this thread, and all the process's threads, in milliseconds.
    double threadMilliseconds = 0, processorMilliseconds = 0;

    /// The real time of drawing it until it is finished, in milliseconds.
    double Draw() {
        const Vec2 size(Screen::Width(), Screen::Height());
        DrawList list({0, 0, size.x, size.y});
        list.AddStretched(background, {0, 0, size.x, size.y}, Mat4(1), {1, 1, 1, 1});
        // A fixed scatter: the fractional parts of multiples of the golden ratio's inverse and of its square, as the
        // bare program scatters its quads.
        for (int i = 0; i < QUADS; ++i) {
            const Vec2 at(std::fmod(i * 0.618034f, 1.f), std::fmod(i * 0.381966f + 0.5f, 1.f));
            list.AddStretched(quad,
                              {at.x * (size.x - QUAD_PIXELS), at.y * (size.y - QUAD_PIXELS), QUAD_PIXELS, QUAD_PIXELS},
                              Mat4(1), {1, 1, 1, 1});
        }
        GraphicsDevice& device = Window::Device();
        // It stays the same from frame to frame, and the device would draw it from a picture of itself: it is to cost
        // what drawing its pixels costs, as in the bare program.
        const auto keptStill = std::exchange(device.stillTriangles, 0);
        const auto start = std::chrono::steady_clock::now();
        const double startOfWork = ThreadMilliseconds(), startOfAllWork = ProcessMilliseconds();
        device.DrawFinished(Screen::Width(), Screen::Height(), [&] {
            device.BeginFrame();
            device.SetViewport({0, 0, size.x, size.y});
            device.Draw(list.Result(), glm::ortho(0.f, size.x, 0.f, size.y));
            device.EndFrame();
        });
        device.stillTriangles = keptStill;
        threadMilliseconds = ThreadMilliseconds() - startOfWork;
        processorMilliseconds = ProcessMilliseconds() - startOfAllWork;
        return MillisecondsSince(start);
    }

private:
    Sprite background, quad;
};

/// One for all the rows, made once the game's device stands.
Floor& TheFloor() {
    Game();
    static Floor floor;
    return floor;
}

/// The real time of reading back the finished picture, in milliseconds: what a screenshot adds to a frame.
double ReadBackMilliseconds() {
    const auto start = std::chrono::steady_clock::now();
    const Bitmap picture = Window::Device().ReadBack();
    benchmark::DoNotOptimize(picture.pixels.data());
    return MillisecondsSince(start);
}

struct SoftwareFrame {
    /// Medians: real time, the processor time of all the rasteriser's threads and ours, which a busy machine does not
    /// stretch, and the real time of the floor.
    double milliseconds = 0, processorMilliseconds = 0, floorMilliseconds = 0;
    /// Medians of the processor time of the drawing thread alone, for the frame and the floor: the work that the
    /// rasteriser's other threads do not share.
    double threadMilliseconds = 0, floorThreadMilliseconds = 0;
    /// The median real time of reading a finished frame back, which neither figure above holds.
    double readBackMilliseconds = 0;
    FrameStats stats;
};

/// A whole frame drawn at 720x1280 by the software rasteriser until it is finished, as for the screen, with the floor
/// drawn just before and after them, so that what else the machine does weighs on both alike. Each is then read back,
/// apart from its time. The floor is not drawn between the frames: its textures, newer than the frame's, would be kept
/// in their place, and a frame whose pictures fill the device's room would then upload a page again every time.
SoftwareFrame SoftwareFrames(int count = 20) {
    Floor& floor = TheFloor();
    std::vector<double> milliseconds, processor, floors, thread, floorThread, readBack;
    const auto drawFloors = [&] {
        for (int i = 0; i < count / 2; ++i) {
            floors.push_back(floor.Draw());
            floorThread.push_back(floor.threadMilliseconds);
            readBack.push_back(ReadBackMilliseconds());
        }
    };
    FrameStats stats;
    // The first draws its textures.
    floor.Draw();
    drawFloors();
    for (int i = 0; i < count; ++i) {
        Game().RunFrames();
        const auto start = std::chrono::steady_clock::now();
        const double startOfWork = ProcessMilliseconds(), startOfOwnWork = ThreadMilliseconds();
        Window::Device().DrawFinished(Screen::Width(), Screen::Height(),
                                      [&] { stats = Graphics::DrawFrame(Rect::FromCorners({0, 0}, Screen::Size())); });
        thread.push_back(ThreadMilliseconds() - startOfOwnWork);
        processor.push_back(ProcessMilliseconds() - startOfWork);
        milliseconds.push_back(MillisecondsSince(start));
        readBack.push_back(ReadBackMilliseconds());
    }
    drawFloors();
    return {.milliseconds = Percentile(milliseconds, 50),
            .processorMilliseconds = Percentile(processor, 50),
            .floorMilliseconds = Percentile(floors, 50),
            .threadMilliseconds = Percentile(thread, 50),
            .floorThreadMilliseconds = Percentile(floorThread, 50),
            .readBackMilliseconds = Percentile(readBack, 50),
            .stats = stats};
}

int BubbleCount() {
    return static_cast<int>(SceneObject::FindComponents<Bubble>().size());
}

/// The process's memory in use, and of it what files hold: the code of the game and its libraries.
struct Resident {
    long kilobytes = 0, ofFiles = 0;
};

Resident ResidentNow() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0, shared = 0;
    statm >> pages >> resident >> shared;
    const long pageKilobytes = sysconf(_SC_PAGESIZE) / 1024;
    return {resident * pageKilobytes, shared * pageKilobytes};
}

long ResidentKilobytes() {
    return ResidentNow().kilobytes;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void SettleMap();
std::vector<double> ReturnToTheMap();

/// The map of the live game at rest: the pop-ups of the visit answered, the thief asleep on his level, the race begun,
/// and the village's page visited once, so that it stays loaded beside the map.
void SettleLiveMap() {
    SettleMap();
    Game().Run("tap Tabs/Village\nwait 3\ntap Tabs/Map\nwait 2\n");
    // Whatever the visit still had to show came up meanwhile.
    SettleMap();
}

/// The frame as it stands: its median on the game's own processor and its draw calls, and the same frame drawn in
/// software.
void CountFrame(benchmark::State& state) {
    const auto [median, stats] = SteadyFrames();
    const SoftwareFrame software = SoftwareFrames();
    state.counters["own_cpu_ms"] = median;
    state.counters["draw_calls"] = stats.batches;
    state.counters["software_calls"] = software.stats.drawCalls;
    state.counters["software_ms"] = software.milliseconds;
    state.counters["software_cpu_ms"] = software.processorMilliseconds;
    state.counters["floor_ms"] = software.floorMilliseconds;
    state.counters["thread_ms"] = software.threadMilliseconds;
    state.counters["floor_thread_ms"] = software.floorThreadMilliseconds;
    state.counters["read_back_ms"] = software.readBackMilliseconds;
    state.counters["floors"] = software.milliseconds / software.floorMilliseconds;
}

/// Throws unless the map's strip of pages rests on `page`.
void ExpectPage(MapUI::Screen page) {
    const auto pages = MapUI::HasInstance() ? MapUI::Instance()->scrollController : nullptr;
    if (!Levels::IsMap() || !pages || pages->IsTweening() || pages->IsDragging() ||
        pages->CurrentIndex() != static_cast<int>(page))
        throw std::runtime_error(fmt::format("the map does not rest on its page {}", EnumName(page)));
}

/// A page of the map's bottom bar, drawn as the level's frame is drawn; the map again afterwards. It first brings the
/// map to rest, since its tabs refuse taps until then.
void PageFrame(benchmark::State& state, MapUI::Screen page, const char* tab, const char* look) {
    for (auto _ : state) {
        SettleMap();
        Game().Run(fmt::format("tap Tabs/{}\nwait 3\n", tab));
        ExpectPage(page);
        CountFrame(state);
        Look(look);
        Game().Run("tap Tabs/Map\nwait 2\n");
    }
}

// ---- The measurements ----

/// The floor drawn by a bare program of its own on the same rasteriser, and the benchmarks' floor with it, a frame of
/// each in turn, the first of each pair taking turns too, so that whatever else the machine does weighs on both alike:
/// whatever the game's device adds to the floor would count in every frame's ratio.
void GameFloor(benchmark::State& state) {
    constexpr int FRAMES = 100;
    const std::string bare = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zorbel-bare-floor";
    for (auto _ : state) {
        Floor& floor = TheFloor();
        floor.Draw();
        Beside theirs({bare});
        // Real times, and the processor times of all the threads of each.
        std::vector<double> ourTimes, theirTimes, ourWork, theirWork;
        for (int i = 0; i < FRAMES; ++i) {
            const auto drawOurs = [&] {
                ourTimes.push_back(floor.Draw());
                ourWork.push_back(floor.processorMilliseconds);
            };
            const auto drawTheirs = [&] {
                double time = 0, work = 0;
                if (std::sscanf(theirs.Ask("").c_str(), "%lf %lf", &time, &work) != 2)
                    throw std::runtime_error("the bare program's floor told no times");
                theirTimes.push_back(time);
                theirWork.push_back(work);
            };
            if (i % 2 == 0) {
                drawOurs();
                drawTheirs();
            } else {
                drawTheirs();
                drawOurs();
            }
        }
        const double ratio = Percentile(ourTimes, 50) / Percentile(theirTimes, 50);
        state.counters["floor_ms"] = Percentile(ourTimes, 50);
        state.counters["bare_floor_ms"] = Percentile(theirTimes, 50);
        state.counters["floor_cpu_ms"] = Percentile(ourWork, 50);
        state.counters["bare_floor_cpu_ms"] = Percentile(theirWork, 50);
        state.counters["read_back_ms"] = ReadBackMilliseconds();
        state.counters["ratio"] = ratio;
        state.counters["off_pct"] = 100 * std::abs(ratio - 1);
    }
}
BENCHMARK(GameFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

void GameOpenMap(benchmark::State& state) {
    for (auto _ : state) {
        const auto frames = OpenScene(Levels::MAP);
        state.counters["work_ms"] = Sum(frames);
        state.counters["heaviest_frame_ms"] = Longest(frames);
        state.counters["frames"] = static_cast<double>(frames.size());
    }
}
BENCHMARK(GameOpenMap)->Iterations(1)->Unit(benchmark::kMillisecond);

void GameMapFrame(benchmark::State& state) {
    for (auto _ : state) {
        SettleLiveMap();
        ExpectPage(MapUI::Screen::MAP);
        CountFrame(state);
        Look("map");
    }
}
BENCHMARK(GameMapFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Flings the map down and up again, `times` times, each time until it has come to rest.
void FlingMap(int times) {
    const float x = Screen::Width() / 2.f;
    for (int i = 0; i < times; ++i) {
        Game().Drag({x, 300}, {x, 1000});
        Game().RunSeconds(1.5);
        Game().Drag({x, 1000}, {x, 300});
        Game().RunSeconds(1.5);
    }
}

/// Flings the map both ways, and keeps the longest frame until it has come to rest.
void GameMapFling(benchmark::State& state) {
    for (auto _ : state) {
        SettleMap();
        FrameRecorder recorder;
        FlingMap(3);
        state.counters["longest_ms"] = Longest(recorder.milliseconds);
        state.counters["median_ms"] = Percentile(recorder.milliseconds, 50);
    }
}
BENCHMARK(GameMapFling)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The map opened from a level and flung both ways, every frame drawn as the window draws it: no frame may keep the
/// player waiting on the main thread for what it could have done elsewhere. The longest frame is named by its stage
/// and its place in it.
void GameMapDrawn(benchmark::State& state) {
    for (auto _ : state) {
        OpenLevel(UnlockManager::MaxLevelUnlocked());
        // A player leaves a level that has been drawn, its pictures on the device.
        Screen::Capture();
        DrawnFrameRecorder recorder;
        recorder.BeginStage("opening");
        GlobalData::Level = LevelSelectController::QueuedLevel = UnlockManager::MaxLevelUnlocked();
        ReturnToTheMap();
        recorder.BeginStage("settling");
        SettleMap();
        recorder.BeginStage("scrolling");
        FlingMap(2);
        const auto& frames = recorder.frames;
        const auto longest = std::ranges::max_element(frames, {}, &DrawnFrameRecorder::Frame::ownMilliseconds);
        const auto longestReal = std::ranges::max_element(frames, {}, &DrawnFrameRecorder::Frame::realMilliseconds);
        if (longest == frames.end())
            return state.SkipWithError("no frame was drawn");
        std::vector<double> own, real;
        for (const auto& frame : frames) {
            own.push_back(frame.ownMilliseconds);
            real.push_back(frame.realMilliseconds);
        }
        state.counters["longest_ms"] = longest->ownMilliseconds;
        state.counters["longest_real_ms"] = longestReal->realMilliseconds;
        state.counters["median_ms"] = Percentile(own, 50);
        state.counters["median_real_ms"] = Percentile(real, 50);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.SetLabel(fmt::format("longest: {} frame {} ({:.1f} ms, real {:.1f} ms); longest real: {} frame {}",
                                   longest->stage, longest->index, longest->ownMilliseconds, longest->realMilliseconds,
                                   longestReal->stage, longestReal->index));
        if (SlowestFramesListed()) {
            std::vector<DrawnFrameRecorder::Frame> sorted = frames;
            std::ranges::sort(sorted, std::greater{}, &DrawnFrameRecorder::Frame::ownMilliseconds);
            sorted.resize(std::min<std::size_t>(sorted.size(), SlowestFramesListed()));
            for (const auto& frame : sorted)
                fmt::print(stderr,
                           "drawn map: {} frame {}: {:.3f} ms, real {:.3f} ms; the step {:.3f} ms, {} uploads\n",
                           frame.stage, frame.index, frame.ownMilliseconds, frame.realMilliseconds,
                           frame.stepMilliseconds, frame.uploads);
        }
    }
}

/// Where the button of the player's highest level is tapped.
Vec2 HighestLevelButton() {
    const auto button = driver::FindLevelButton(UnlockManager::MaxLevelUnlocked());
    const auto point = button ? UiEvents::TapPoint(*button) : std::nullopt;
    if (!point)
        throw std::runtime_error("the highest level's button lies out of reach");
    return *point;
}

/// Opens pop-ups of the map by their buttons, and keeps the longest frame from each tap until the pop-up has settled.
void GamePopup(benchmark::State& state) {
    for (auto _ : state) {
        SettleMap();
        double longest = 0;
        for (const bool isLevel : {false, true}) {
            FrameRecorder recorder;
            if (isLevel)
                Game().Tap(HighestLevelButton());
            else
                Game().Run("tap Corner/Settings");
            Game().RunSeconds(1.5);
            Look(isLevel ? "pre-level" : "settings");
            longest = std::max(longest, Longest(recorder.milliseconds));
            Game().PressBack();
            Game().RunSeconds(1);
        }
        state.counters["longest_ms"] = longest;
    }
}
BENCHMARK(GamePopup)->Iterations(1)->Unit(benchmark::kMillisecond);

void GameStoreFrame(benchmark::State& state) {
    PageFrame(state, MapUI::Screen::STORE, "Store", "store");
}
BENCHMARK(GameStoreFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The price of the store page's daily deal, whichever product it offers: the first price below its line.
std::string DailyDealPrice() {
    const auto texts = UiEvents::VisibleTexts();
    // A line may break where a narrower screen would.
    const auto title = std::ranges::find_if(texts, [](const VisibleText& each) {
        std::string words = each.text;
        std::ranges::replace(words, '\n', ' ');
        return words == "Buy big, save more!";
    });
    if (title == texts.end()) {
        std::string shown;
        for (const VisibleText& each : texts)
            shown += fmt::format(" \"{}\"", each.text);
        throw std::runtime_error("the store page shows no daily deal; in view:" + shown);
    }
    for (const VisibleText& each : texts)
        if (each.text.starts_with('$') && each.screenRect.Center().y < title->screenRect.Center().y)
            return each.text;
    throw std::runtime_error("the daily deal shows no price");
}

/// The store page's daily deal bought on the real clock, as a player buys it, from the tap on its pop-up's price until
/// the store has heard that it was given and its reward has been shown: the store's record is written, and the save
/// that holds the payment moved into save.db and synced, on threads of their own, and no frame may wait for that. (On
/// the simulated clock that the other rows run on, a frame waits for those writes, so that the frames go on as they
/// would where they take real time.) The longest time that a frame spent asleep says whether one did; a busy
/// machine's turns of other programs are not in it. Answers the counters, or why there are none.
std::variant<std::map<std::string, double>, std::string> BuyTheDailyDeal() {
    using Wall = std::chrono::steady_clock;
    SettleMap();
    Game().Run("tap Tabs/Store\nwait 3\n");
    ExpectPage(MapUI::Screen::STORE);
    const std::int64_t coins = Prefs::GetLong("Gems");
    // The deal's price, whatever the deal, opens its pop-up, whose own price opens the store's sheet.
    const std::string price = DailyDealPrice();
    Game().Run(fmt::format("tap \"{}\"\nwait 2\n", price));
    FrameRecorder recorder({.countsKernel = true, .countsSleep = true});
    Game().Run(fmt::format("tap \"{}\"\nwait 2\nstore buy\n", price));
    const auto bought = Wall::now();
    const auto holdings = AppStore::Get().Holdings();
    if (holdings.size() != 1)
        return "the store's sheet did not take the purchase";
    const std::string id = holdings.front().transactionId;
    const auto heard = [&] { return AppStore::Get().HasFinished(id); };
    // However long the disk takes, and whatever the frames' speed.
    while (!heard() && Wall::now() < bought + std::chrono::seconds(60))
        Game().RunFrames(1);
    if (!heard())
        return "the store never heard that the purchase was given";
    const double heardAfter = MillisecondsSince(bought);
    Game().Run("wait 4\n");
    Look("purchase");
    if (!BillingManager::Instance()->PastTransactions.AwardedTransactionContains(id) || Prefs::GetLong("Gems") <= coins)
        return "the daily deal was not paid";
    if (SlowestFramesListed()) {
        ListSlowestFrames("purchase", recorder);
        const auto sleepiest = std::ranges::max_element(recorder.asleepMilliseconds);
        if (sleepiest != recorder.asleepMilliseconds.end())
            fmt::print(stderr, "purchase: frame {} of the row asleep {:.3f} ms\n",
                       sleepiest - recorder.asleepMilliseconds.begin(), *sleepiest);
    }
    Game().Run("tap Tabs/Map\nwait 2\n");
    return std::map<std::string, double>{{"longest_real_ms", Longest(recorder.realMilliseconds)},
                                         {"longest_ms", Longest(recorder.milliseconds)},
                                         {"median_real_ms", Percentile(recorder.realMilliseconds, 50)},
                                         {"longest_asleep_ms", Longest(recorder.asleepMilliseconds)},
                                         {"heard_ms", heardAfter}};
}

/// Takes the purchase in a process of this program on the real clock, and its counters from what that printed.
void GamePurchase(benchmark::State& state) {
    for (auto _ : state) {
        std::istringstream said(OutputOf({std::filesystem::read_symlink("/proc/self/exe"), "--purchase"}));
        for (std::string word, name; said >> word;) {
            if (word == "unmeasured") {
                std::string why;
                std::getline(said >> std::ws, why);
                return state.SkipWithError(why.c_str());
            }
            double value = 0;
            if (word == "counter" && said >> name >> value)
                state.counters[name] = value;
        }
    }
}
BENCHMARK(GamePurchase)->Iterations(1)->Unit(benchmark::kMillisecond);

void GameVillageFrame(benchmark::State& state) {
    PageFrame(state, MapUI::Screen::RAID, "Village", "village");
}
BENCHMARK(GameVillageFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void GameOpenLevel(benchmark::State& state) {
    for (auto _ : state) {
        const auto frames = OpenLevel(LATE_LEVEL);
        state.counters["work_ms"] = Sum(frames);
        state.counters["heaviest_frame_ms"] = Longest(frames);
        state.counters["frames"] = static_cast<double>(frames.size());
    }
}
BENCHMARK(GameOpenLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

void GameLevelFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (!GameplayController::HasInstance() || GlobalData::Level != LATE_LEVEL)
            OpenLevel(LATE_LEVEL);
        Game().RunSeconds(4);
        if (!GameplayController::HasInstance() || BubbleCount() == 0)
            return state.SkipWithError("the late level's board is not in play");
        CountFrame(state);
        state.counters["bubbles"] = BubbleCount();
        Look("level");
    }
}
BENCHMARK(GameLevelFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Lays a board of 304 bubbles in a plain level: a mixed top row, and below it red with a few pink that hang from the
/// red alone, so that one red shot pops most of the board and drops the rest.
void LayCrowdedBoard() {
    const auto level = GameplayController::Instance();
    const auto board = level->GetBubbleBoard();
    for (const auto& bubble : std::exchange(board->_bubbleList, {}))
        DestroyNow(bubble->Owner());
    board->mapData->isStartWithLeft = false;
    constexpr int ROWS = 29, ROWS_IN_VIEW = 12, RED = 5, PINK = 2, YELLOW = 1, GREEN = 3;
    // The lowest rows in view above the cannon, the rest above the screen, as a tall level begins.
    board->Owner().SetPosition(
        {-2.125f, GameplayController::topLimit + (ROWS - ROWS_IN_VIEW) * BubbleGrid::ROW_PITCH, 0});
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < (row % 2 == 0 ? 10 : 11); ++column) {
            const int colour = row == 0                            ? (column % 2 ? GREEN : YELLOW)
                               : (row % 4 == 2 && column % 3 == 1) ? PINK
                                                                   : RED;
            board->CreateBubbleAt(column, -row, colour);
        }
    board->UpdateBoardedBubbles();
    board->needUpdateBoard = true;
    level->requiredSquirrel = 1000;
    level->currentSquirrel = level->futureCurrentSquirrel = level->comboCount = 0;
}

/// The bot plays a crowded board; the frames of the shot that takes the most bubbles off it count.
void GameChain(benchmark::State& state) {
    for (auto _ : state) {
        OpenLevel(PLAIN_LEVEL);
        driver::Bot bot(Game(), {});
        if (!bot.WaitForTurn())
            return state.SkipWithError("the level gives no turn");
        LayCrowdedBoard();
        // Where the rows before left the shared generator would change the bursts' particles and scores, and with
        // them the heaviest frames by a few percent: the chain draws from its own, the same whatever ran before it.
        RandomGenerator chance(CHAIN_SEED);
        const Random::DrawingAside aside(chance);
        Game().RunSeconds(1);
        Look("chain-before");
        std::vector<double> chain, chainReal, all;
        KernelCounts kernelAtChain;
        int bubblesAtChain = 0, taken = 0;
        // The rising scores show a few numbers by the hundred, and each is shaped once for all of them.
        unsigned long textsShapedAtChain = 0;
        for (int shot = 0; shot < CHAIN_SHOTS && bot.WaitForTurn(); ++shot) {
            const int before = BubbleCount();
            const auto threadsBefore = SlowestFramesListed() ? ThreadsAlive() : std::map<int, ThreadTimes>{};
            const auto startOfShot = std::chrono::steady_clock::now();
            const unsigned long textsShaped = Label::TextsShaped();
            FrameRecorder recorder({.countsKernel = true});
            bot.TakeTurn();
            if (!bot.WaitForTurn())
                break;
            all.insert(all.end(), recorder.milliseconds.begin(), recorder.milliseconds.end());
            if (before - BubbleCount() > taken) {
                taken = before - BubbleCount();
                bubblesAtChain = before;
                chain = recorder.milliseconds;
                chainReal = recorder.realMilliseconds;
                textsShapedAtChain = Label::TextsShaped() - textsShaped;
                kernelAtChain = {};
                for (const KernelCounts& frame : recorder.kernel)
                    kernelAtChain += frame;
                if (SlowestFramesListed()) {
                    ListSlowestFrames("chain", recorder);
                    ListThreads("chain", threadsBefore, MillisecondsSince(startOfShot));
                }
            }
        }
        Look("chain-after");
        state.counters["median_ms"] = Percentile(chain, 50);
        state.counters["p99_ms"] = Percentile(chain, 99);
        state.counters["longest_ms"] = Longest(chain);
        // A frame whose thread waited for another, or was kept from a processor, takes longer than its own time.
        state.counters["median_real_ms"] = Percentile(chainReal, 50);
        state.counters["p99_real_ms"] = Percentile(chainReal, 99);
        state.counters["frames"] = static_cast<double>(chain.size());
        state.counters["bubbles"] = bubblesAtChain;
        state.counters["taken"] = taken;
        state.counters["all_shots_median_ms"] = Percentile(all, 50);
        state.counters["all_shots_p99_ms"] = Percentile(all, 99);
        state.counters["minor_faults"] = static_cast<double>(kernelAtChain.minorFaults);
        state.counters["major_faults"] = static_cast<double>(kernelAtChain.majorFaults);
        state.counters["involuntary_switches"] = static_cast<double>(kernelAtChain.involuntarySwitches);
        state.counters["texts_shaped"] = static_cast<double>(textsShapedAtChain);
    }
}
BENCHMARK(GameChain)->Iterations(1)->Unit(benchmark::kMillisecond);

/// How much faster than real time the driver runs the game, undrawn: waiting in a level, and while the bot plays it
/// through, its planning included. Reckoned on the processor time of all the game's threads, which is the real time
/// that the run takes on an idle machine: on a busy one the real time also holds the turns of other programs, and the
/// same run came out anywhere from 60 to 170 times real time. The real time's figures are given beside.
void GameDriverSpeed(benchmark::State& state) {
    for (auto _ : state) {
        OpenLevel(12);
        const auto timeRun = [&](const std::string& name, const std::function<void()>& run) {
            FrameRecorder recorder({.buildsDrawList = false});
            const auto start = std::chrono::steady_clock::now();
            const double startOfWork = ProcessMilliseconds();
            run();
            const double gameSeconds = static_cast<double>(recorder.milliseconds.size()) / Time::FRAMES_PER_SECOND;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.counters[name] = gameSeconds * 1000 / (ProcessMilliseconds() - startOfWork);
            state.counters["wall_" + name] = gameSeconds / seconds;
        };
        timeRun("idle_times_real", [] { Game().RunSeconds(60); });
        timeRun("times_real", [] {
            driver::Bot bot(Game(), {});
            bot.Play();
            bot.WaitForEnding();
        });
    }
}
BENCHMARK(GameDriverSpeed)->Iterations(1)->Unit(benchmark::kMillisecond);
// After the driver's speed, whose bot does not finish its level when the map's opening has been drawn before it.
BENCHMARK(GameMapDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The buttons by which a player answers what covers the map, the first found first.
constexpr const char* ANSWERS[] = {"RaceStartPopUp/Panel/Start", "RaceCompletePopUp/Panel/Win/Collect",
                                   "RaceCompletePopUp/Panel/Lose/TryAgain", "Panel/Close"};

/// Closes what covers the map, by a pop-up's own answer or close button or else the back key, as a player would, until
/// the button of the highest level lies uncovered, and waits until the stars have been recounted: the map at rest.
void SettleMap() {
    driver::Driver& driver = Game();
    if (!Levels::IsMap())
        OpenScene(Levels::MAP);
    const int level = UnlockManager::MaxLevelUnlocked();
    const auto isUncovered = [&] {
        const auto button = driver::FindLevelButton(level);
        return button && UiEvents::TapPoint(*button);
    };
    for (int tries = 0; !isUncovered(); ++tries) {
        if (tries == SETTLING_TRIES) {
            std::string texts;
            for (const VisibleText& each : UiEvents::VisibleTexts())
                texts += fmt::format(" \"{}\"", each.text);
            throw std::runtime_error(
                fmt::format("the map does not come to rest at level {}; in view:{}", level, texts));
        }
        // The race's pop-ups have no close: a player begins the race and takes its end. A pop-up that the scene
        // before left open no longer gets the back key: the map's own listeners came later.
        std::optional<Vec2> answer;
        for (const char* button : ANSWERS)
            if (!answer)
                answer = driver::Driver::FindTapPoint({button});
        // Where no pop-up is open, what covers the button is the visit's sequence between its pop-ups: a player waits
        // for what comes next, and the back key there would ask whether to leave the game.
        if (answer)
            driver.Tap(*answer);
        else if (FrostOverlay::HasInstance() && FrostOverlay::Instance()->HasOpenPopups())
            driver.PressBack();
        driver.RunSeconds(1);
    }
    if (!driver.RunUntil([] { return !LevelPlayerPrefs::TotalStarsUpdatePending; }))
        throw std::runtime_error("the totals are not recounted");
    driver.RunSeconds(1);
}

/// What the map shows of a player's progress.
struct Progress {
    std::map<int, int> scores;
    std::map<int, FirstPinMap> pins;
    int highest = 1;
};

Progress CurrentProgress() {
    return {LevelPlayerPrefs::LevelScoreMap, LevelPlayerPrefs::FirstPinMapData,
            LevelPlayerPrefs::GetMaxUnlockedLevel()};
}

/// Every level won with three stars on the first try, up to the last, which is open.
Progress FarOnProgress() {
    Progress progress{.highest = FAR_LEVEL};
    for (int level = 1; level < FAR_LEVEL; ++level) {
        progress.scores.emplace_hint(progress.scores.end(), level, LevelPlayerPrefs::GetScoreForStar(level, 3));
        progress.pins.emplace_hint(progress.pins.end(), level,
                                   FirstPinMap{.isFirstPin = true, .isLevelPlayedBefore = true});
    }
    return progress;
}

/// Stored as a player's wins store them, each as it is won, so that the map has no record of them left to write. The
/// game takes the maps themselves: a copy kept beside them would be memory that no player's game holds.
void PutProgress(Progress progress) {
    LevelPlayerPrefs::LevelScoreMap = std::move(progress.scores);
    LevelPlayerPrefs::FirstPinMapData = std::move(progress.pins);
    LevelPlayerPrefs::TotalStarsUpdatePending = LevelPlayerPrefs::TotalFirstPinsUpdatePending = true;
    LevelPlayerPrefs::Instance()->Save();
    LevelPlayerPrefs::SetMaxUnlockedLevel(progress.highest);
}

/// The map opened from a level, apart so that a profiler can count it alone:
/// `valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*ReturnToTheMap*'`.
[[gnu::noinline]] std::vector<double> ReturnToTheMap() {
    return OpenScene(Levels::MAP);
}

/// Opens the map at the player's highest level, coming from that level or else from the map itself, and waits until
/// the map is at rest. Answers the frames of opening it.
std::vector<double> OpenMapAtHighest(bool fromTheLevel) {
    GlobalData::Level = LevelSelectController::QueuedLevel = UnlockManager::MaxLevelUnlocked();
    if (fromTheLevel)
        OpenLevel(GlobalData::Level);
    auto frames = fromTheLevel ? ReturnToTheMap() : OpenScene(Levels::MAP);
    SettleMap();
    return frames;
}

std::vector<double> RecordFrames(int count) {
    FrameRecorder recorder;
    Game().RunFrames(count);
    return std::move(recorder.milliseconds);
}

/// The map with every level won up to the last, against the map of the returning player, each at rest in the same way.
/// The two take turns, so that a change in what else the machine does weighs on both alike.
void GameMapFarOn(benchmark::State& state) {
    for (auto _ : state) {
        OpenScene(Levels::MAP);
        // The far-on progress is made again for each visit: held by the bench all along, its 50,000 levels would be
        // some 4 MB more at the peak of the process than the game itself holds.
        const Progress before = CurrentProgress();
        std::vector<double> near, far, openWork;
        for (int turn = 0; turn < TURNS; ++turn) {
            PutProgress(before);
            OpenMapAtHighest(false);
            std::ranges::copy(RecordFrames(FRAMES_A_TURN), std::back_inserter(near));
            PutProgress(FarOnProgress());
            // The first visit comes back from the last level, as after playing it.
            openWork.push_back(Sum(OpenMapAtHighest(turn == 0)));
            std::ranges::copy(RecordFrames(FRAMES_A_TURN), std::back_inserter(far));
        }
        Look("map-far-on");
        const double pause = TimeOf([] { Engine::SetPaused(true); });
        const double resume = TimeOf([] { Engine::SetPaused(false); });
        // The rows after it find the returning player again.
        PutProgress(before);
        OpenMapAtHighest(false);
        state.counters["returning_ms"] = Percentile(near, 50);
        state.counters["returning_p90_ms"] = Percentile(near, 90);
        state.counters["far_on_ms"] = Percentile(far, 50);
        state.counters["far_on_p90_ms"] = Percentile(far, 90);
        state.counters["ratio"] = Percentile(far, 50) / Percentile(near, 50);
        state.counters["p90_ratio"] = Percentile(far, 90) / Percentile(near, 90);
        state.counters["open_work_ms"] = openWork.front();
        state.counters["open_work_median_ms"] = Percentile(openWork, 50);
        state.counters["pause_ms"] = pause;
        state.counters["resume_ms"] = resume;
    }
}
BENCHMARK(GameMapFarOn)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Opens one level after another, a few shots and a drawn frame each, and compares the memory at the end with that
/// after the first few. The frames are finished as the window's are, not read back: the picture read back would be the
/// bench's, 3.5 MB that no player's game holds, at the moment of a level's peak. Each level ends on the drawn map at
/// rest, as a player's does: the device then holds the map's pages, the same each time, where an undrawn map would
/// leave it holding whatever the last level happened to draw (an atlas page of the kit for a score bar that two shots
/// may or may not have begun to fill, or a boss's). And with a long career behind it the map offers a purchase now and
/// then, whose dialog, left open, would stay over every level and map after it, with more piling up.
void GameMemory(benchmark::State& state) {
    for (auto _ : state) {
        long baseline = 0;
        for (int i = 1; i <= LEVELS_PLAYED; ++i) {
            OpenLevel(1 + (i * 37) % 1500);
            try {
                driver::Bot bot(Game(), {});
                for (int shot = 0; shot < 2 && bot.WaitForTurn(); ++shot)
                    bot.TakeTurn();
            } catch (const driver::CommandFailed&) {
                // A board that the bot cannot play still counts, for it was loaded and drawn.
            }
            DrawFinishedFrame();
            OpenScene(Levels::MAP);
            SettleMap();
            DrawFinishedFrame();
            if (i == LEVELS_BEFORE_BASELINE)
                baseline = ResidentKilobytes();
        }
        const Resident resident = ResidentNow();
        const long after = resident.kilobytes;
        // Where it goes: the heaps hold the device's copies of textures, a software rasteriser's among them.
        const struct mallinfo2 heaps = mallinfo2();
        state.counters["peak_mb"] = static_cast<double>(PeakKilobytes()) / 1024;
        state.counters["baseline_mb"] = static_cast<double>(baseline) / 1024;
        state.counters["resident_mb"] = static_cast<double>(after) / 1024;
        state.counters["files_mb"] = static_cast<double>(resident.ofFiles) / 1024;
        state.counters["heap_mb"] = static_cast<double>(heaps.uordblks + heaps.hblkhd) / (1 << 20);
        state.counters["resident_textures"] = Window::Device().ResidentTextureCount();
        state.counters["texture_mb"] = static_cast<double>(Window::Device().ResidentBytes()) / (1 << 20);
        state.counters["growth_pct"] = 100.0 * static_cast<double>(after - baseline) / static_cast<double>(baseline);
    }
}
BENCHMARK(GameMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

void EndGame() {
    session.reset();
}

int RunPurchase() {
    isOnTheRealClock = true;
    std::variant<std::map<std::string, double>, std::string> counters;
    try {
        counters = BuyTheDailyDeal();
    } catch (const std::exception& error) {
        counters = error.what();
    }
    if (const auto* why = std::get_if<std::string>(&counters))
        std::printf("unmeasured %s\n", why->c_str());
    else
        for (const auto& [name, value] : std::get<0>(counters))
            std::printf("counter %s %.6f\n", name.c_str(), value);
    std::fflush(stdout);
    EndGame();
    return 0;
}

} // namespace zorbel::bench
