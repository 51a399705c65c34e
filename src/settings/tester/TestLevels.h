#pragma once

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/storage/Prefs.h"

#include <string>

namespace zorbel {

class Scene;
enum class LoadMode;

ENUM(TesterLiveEvent, KeyRush, FeedingFrenzy, PuzzleQuest);

/// The testers' control window, drawn in the engine's immediate-mode pass: a small "^" at the right edge, and once that
/// is pressed a scrolling window of buttons that jump levels, add balls, coins and keys, force events, open pop-ups,
/// schedule test notifications and flip the test switches that other subsystems read. Its host may also wipe the save,
/// unlock levels and jump into a level at start. All of it happens in development builds only, and the window shows
/// only while the tester switch's console is on (`QelTesterTool::IsDebugOnForTester`).
class TestLevels : public Component {
public:
    // Start options.

    /// Deletes every stored key and the downloaded pictures when the host is created.
    bool freshStart = false;
    /// Unlocks up to `unlockTill` (or `gotoLevel`) 0.2 s after start.
    bool unlock = false;
    int unlockTill = 0;
    /// Unlocks up to this level and opens it on the first visit of the map (1 to 50000).
    int gotoLevel = 0;
    bool lockAll = false;
    /// A factor on a level's average balls, for the skill reports of the levels that the window unlocks.
    float avgBallsMultiplier = 1;
    /// Drawn behind the window and its Close button.
    Sprite tex;
    /// Takes the game's touches while the window is open.
    MaybeRef<SceneObject> raycastBlocker;
    /// Of the window's texts; at least 24 is used.
    int fontSize = 24;
    std::string currentTheme = "Regular";
    FIELDS(freshStart, unlock, unlockTill, gotoLevel, lockAll, avgBallsMultiplier, tex, raycastBlocker, fontSize,
           currentTheme)

    static constexpr int MAX_LEVEL = 50000;

    // Switches that other subsystems read. None is stored, and all are off at start.

    /// Puts the pass on the device's time, `localDay` days ahead.
    static inline bool TestZidivuvIrir = false;
    static inline int localDay = 0;
    /// The veteran crown's day count, in the editor only.
    static inline int days = 0;
    static inline bool DisablePremiumFactor = false;
    /// Fix the look of a new build-o-clock run: the pins when both are set, else the house.
    static inline bool TestBuildORama = false, TestNewBuildORama = false;
    /// Each gain of pass stars counts a hundred times.
    static inline bool AddDummyStars = false;
    static inline bool TestRewardMultiplier = false;
    /// Shortens the love tale's run and waits to minutes.
    static inline bool loveTaleTest = false;
    /// While the window exists, makes the trusted clock answer the device's time.
    static inline bool IS_DEVICE_TIME = false;

    // Stored switches. Each counts only where the window is, so that a save carried over from a development build
    // changes nothing in any other.

    /// Makes build-o-clock and its rest half an hour long.
    static constexpr const char* BuildOClockTestKey = "BUILDORAMAKEY";
    static constexpr const char* StarDualTestKey = "STARDUALKEY";
    static constexpr const char* WAGERTestKey = "WAGERKEY";
    static bool IsTesterModeOnForBuildOClock() { return StoredSwitch(BuildOClockTestKey); }
    /// The duel on the device's time.
    static bool TestStarDuel() { return StoredSwitch(StarDualTestKey); }
    static void SetTestStarDuel(bool on) { Prefs::SetBool(StarDualTestKey, on); }
    /// The wager on the device's time, startable on any day.
    static bool TestWager() { return StoredSwitch(WAGERTestKey); }
    static void SetTestWager(bool on) { Prefs::SetBool(WAGERTestKey, on); }

    static Ref<TestLevels> Instance() { return instance; }
    /// Whether the window may show and its host act: a development build.
    static bool IsAllowed();
    bool ShowingDebugWindow() const { return showDebugControls; }
    /// Whether the window is drawn now: allowed, and the tester's console is on.
    bool IsShown() const;

    /// Opens or closes the window, with the touch blocker.
    void SetShowing(bool show);

    // Levels

    void UnlockAllLevels(int max);
    void Unlock(int num);
    void LockAllLevels(int max);
    void Lock(int num);

    // Events and looks

    void SetCurrentEvent(TesterLiveEvent event);
    static bool IsEventLive(TesterLiveEvent event);
    void NextTheme();
    static void SetTestTheme();

    /// The window's buttons, by label: each press does what that button does, as if it had been clicked.
    bool Press(std::string_view label);

    // The window's run-time state, fixed when the component is made.
    int windowWidth = 0, windowHeight = 0, buttonWidth = 0, buttonHeight = 0;
    Rect windowRect, testButtonRect;
    Vec2 scrollPosition{0, 0};
    std::string levels = "0", coins = "0", gems;
    std::string timeButtonText = "LT", daysDifference = "Day Difference";
    bool gotoCompleted = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    void OnGui();
    void DrawWindow();
    /// Lays out one button of the window and answers whether it was pressed, by a click or by `Press`.
    bool DoButton(const std::string& label, Vec2 size);
    bool DoButton(const std::string& label) { return DoButton(label, Vec2(buttonWidth, buttonHeight)); }

    void InGameSection();
    void RaidSection();
    void LevelSection();
    void GenericSection();
    void EventSection();
    void ShopSection();
    void TimeSection();
    void DuelSection();
    void PluginSection();

    /// Raises the level to the highest unlocked, scores it and reports it to the skill profiler.
    void UnlockOne(int level) const;
    static void ScheduleTestNotifications();

    bool showDebugControls = false;
    /// While `Press` runs: the label of the button to press, and whether it was met.
    std::string pressing;
    bool pressed = false;

    static bool StoredSwitch(const char* key) { return instance && Prefs::GetBool(key, false); }

    static inline Ref<TestLevels> instance;
};

} // namespace zorbel
