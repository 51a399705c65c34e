/*
 * Pins down the life cycle of the singleton bases, then the logger's levels and the storing of the
 * user's settings. Recording subclasses append the name of each hook to one shared list, and the
 * tests compare that list after pausing, loading scenes, destroying or quitting. The bases differ
 * in whether they create themselves on demand, whether they outlive a scene and when they save.
 */
#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/QelSingleton.h"
#include "foundation/device/QelReachability.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace zorbel {

namespace {

using namespace test;
using testing::ElementsAre;

// Expectations compare the whole list, so a surplus call fails just as a missing one does. They
// count on it being empty when a test begins.
std::vector<std::string> calls;

// The recorder hands itself to the base as its type argument, so one body serves several bases.
// Init also checks that Instance() already answers with this very object, since a manager may be
// asked for while it is still initializing.
template <template <class> class Base>
struct Recorder : Base<Recorder<Base>> {
    void Init() override { calls.push_back(Recorder::Instance() == this ? "Init" : "Init of a stranger"); }
    void AppIsQuiting() override { calls.push_back("Quit"); }
    void Save() override { calls.push_back("Save"); }
    void RefreshPause() override { calls.push_back("Refresh"); }
};
template <class T>
using Plain = QelSingleton<T>;
using Manager = Recorder<Plain>;
using Host = Recorder<QelSingletonSafe>;

struct Controller : QelSingletonScene<Controller> {
    void Save() override { calls.push_back("Save"); }
};

// Pausing saves, resuming refreshes, and quitting calls the quit hook before the last save.
// Neither the duplicate nor the scene change adds a call. After the quit, Instance() answers null
// with a log line instead of making a manager during shutdown.
TEST(Singleton, AManagerIsMadeOnceOutlivesScenesAndItsDuplicateDoesNothing) {
    EXPECT_FALSE(Manager::HasInstance());
    const auto manager = Manager::Instance();
    const auto duplicate = SpawnComponent<Manager>();
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    RunFrames();
    EXPECT_FALSE(duplicate);
    Scenes::LoadNow("Preview");
    EXPECT_EQ(Manager::Instance(), manager);

    Engine::Quit();
    EXPECT_THAT(calls, ElementsAre("Init", "Save", "Refresh", "Quit", "Save"));
    const LogCapture log;
    EXPECT_FALSE(Manager::Instance());
    EXPECT_TRUE(log.Contains("is already destroyed. Returning null."));
}

// A manager that was spawned rather than made by Instance() does not outlive its scene. The next
// request makes another, which explains the second Init.
TEST(Singleton, APlacedManagerGoesWithItsSceneAndIsThenMadeAnew) {
    const auto placed = SpawnComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);
    Scenes::LoadNow("Preview");
    EXPECT_FALSE(placed);
    EXPECT_TRUE(Manager::Instance());
    EXPECT_THAT(calls, ElementsAre("Init", "Init"));
}

// Asking for an absent host logs an error and yields null. The one under a parent is lost with the
// scene, while the one at the root stays.
TEST(Singleton, AHostIsNeverMadeAndSurvivesOnlyWithoutAParent) {
    const LogCapture log;
    EXPECT_FALSE(Host::Instance());
    EXPECT_EQ(log.errors.size(), 1u);

    SceneObject::Create("Child", SceneObject::Create("Parent"))->AddComponent<Host>();
    Scenes::LoadNow("Preview");
    EXPECT_FALSE(Host::HasInstance());
    SpawnComponent<Host>();
    Scenes::LoadNow("Preview");
    EXPECT_TRUE(Host::HasInstance());
}

TEST(Singleton, AControllerSavesOnceWhenItGoesAndItsDuplicateNever) {
    const auto first = SpawnComponent<Controller>();
    SpawnComponent<Controller>();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre());
    DestroyNow(first->Owner());
    EXPECT_THAT(calls, ElementsAre("Save"));

    SpawnComponent<Controller>();
    Engine::Quit();
    EXPECT_THAT(calls, ElementsAre("Save", "Save"));
}

// No frame runs between the duplicate's arrival and the event, so the single Refresh shows that a
// duplicate does not listen even before it is removed.
TEST(Singleton, AnOnlineManagerRefreshesWhenTheInternetReturns) {
    Recorder<QelSingletonOnline>::Instance();
    SpawnComponent<Recorder<QelSingletonOnline>>();
    QelReachability::InternetAvailable.Raise();
    EXPECT_THAT(calls, ElementsAre("Init", "Refresh"));
}

TEST(QelLog, WritesOnlyFromItsLevelUp) {
    using Level = QelLog::LoggingLevel;
    // Five lines are written in each round. At ERROR two remain, because an exception counts as an
    // error.
    const std::pair<Level, std::size_t> cases[] = {
        {Level::DEBUG, 5}, {Level::INFO, 4}, {Level::ERROR, 2}, {Level::NONE, 0}};
    for (const auto& [level, lines] : cases) {
        const LogCapture log;
        QelLog::SetLoggingLevel(level);
        QelLog::Dbg("a");
        QelLog::Info("{}", 2);
        QelLog::Warn("braces {} stay");
        QelLog::Error("d");
        QelLog::Exception(std::runtime_error("e"));
        EXPECT_EQ(log.errors.size() + log.warnings.size() + log.notes.size(), lines) << EnumName(level);
    }
}

TEST(QelSetting, IsStoredAtEachPauseAndAtQuit) {
    // The record must be in place before the first Instance(), which reads it. Members it lacks,
    // such as tapToShoot, keep their defaults.
    Prefs::SetString(QelSetting::PP_KEY, R"({"musicOn":false,"AvtaarId":7})");
    auto& settings = QelSetting::Instance()->userSetting;
    EXPECT_FALSE(settings.musicOn);
    EXPECT_TRUE(settings.tapToShoot);
    EXPECT_EQ(settings.AvtaarId, 7);

    settings.soundOn = false;
    Engine::SetPaused(true);
    EXPECT_THAT(Prefs::GetString(QelSetting::PP_KEY),
                testing::StartsWith(R"({"animationOn":true,"musicOn":false,"soundOn":false,)"));
    settings.colorBlindMode = 3;
    Engine::Quit();
    EXPECT_THAT(Prefs::GetString(QelSetting::PP_KEY), testing::HasSubstr(R"("colorBlindMode":3)"));
}

TEST(QelSetting, AnUnreadableRecordGivesTheDefaults) {
    const auto setting = QelSetting::Instance();
    for (const char* text : {"null", R"({"soundOn":fal)"}) {
        const LogCapture log;
        // Set to the opposite of the default, so that a read which merely left the old value would
        // be noticed.
        setting->userSetting.soundOn = false;
        Prefs::SetString(QelSetting::PP_KEY, text);
        setting->ReadSetting();
        EXPECT_TRUE(setting->userSetting.soundOn) << text;
        EXPECT_EQ(log.errors.size(), 1u) << text;
    }
}

} // namespace

} // namespace zorbel
