#include "settings/tester/TestLevels.h"

#include "events/liveops/LiveOpsManager.h"
#include "foundation/Constants.h"
#include "foundation/GameHooks.h"
#include "foundation/QelLog.h"
#include "foundation/lifecycle/Activators.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/difficulty/QelSkillProfiler.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/device/AppInfo.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/ui/ImmediateGui.h"
#include "settings/tester/QelTesterTool.h"
#include "shell/assets/DownloadImage.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/prelevel/PreLevelPopUp.h"

#include <cmath>

namespace zorbel {

COMPONENT(TestLevels);

namespace {
const GameHooks::Fill deviceTimeFill{GameHooks::testerWantsDeviceTime,
                                     [] { return TestLevels::Instance() && TestLevels::IS_DEVICE_TIME; }};
} // namespace

bool TestLevels::IsAllowed() {
    return AppInfo::IsDebugBuild();
}

bool TestLevels::IsShown() const {
    return IsAllowed() && IsActiveAndEnabled() && QelTesterTool::HasInstance() &&
           QelTesterTool::Instance()->IsDebugOnForTester();
}

void TestLevels::OnCreate() {
    // The sizes are fixed here, halves to even as the screen's pixels are.
    const Vec2 screen = Screen::Size();
    windowWidth = RoundToInt(screen.x * 0.93f);
    windowHeight = RoundToInt(screen.y * 0.8f);
    buttonWidth = RoundToInt(screen.x * 0.125f);
    buttonHeight = RoundToInt(screen.y * 0.0625f);
    if (!IsAllowed())
        return;
    instance = this;
    if (!Owner().Parent())
        KeepAcrossLoads(Owner());
    if (freshStart) {
        Prefs::DeleteAll();
        if (DownloadImage::HasInstance())
            DownloadImage::Instance()->Clear();
    }
}

void TestLevels::OnStart() {
    if (!IsAllowed())
        return;
    if (unlock || gotoLevel > 0)
        CallAfter(0.2f, [this] { UnlockAllLevels(gotoLevel >= 1 ? gotoLevel : unlockTill); });
    if (lockAll)
        LockAllLevels(MAX_LEVEL);
    Scenes::loaded.AddOnce(this, &TestLevels::OnSceneLoaded);
    // Whole pixels, each half taken on its own.
    const int width = RoundToInt(Screen::Size().x), height = RoundToInt(Screen::Size().y);
    windowRect = {static_cast<float>(width / 2 - windowWidth / 2), static_cast<float>(height / 2 - windowHeight / 2),
                  static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    // The button that opens the window stands a little in from the right edge, so that all of it shows.
    const int margin = buttonWidth / 8;
    testButtonRect = {static_cast<float>(width - buttonWidth - margin),
                      static_cast<float>(height / 2 - buttonHeight / 2), static_cast<float>(buttonWidth),
                      static_cast<float>(buttonHeight)};
    ImmediateGui::pass.Add(this, &TestLevels::OnGui);
}

void TestLevels::OnDestroy() {
    Scenes::loaded.Remove(this, &TestLevels::OnSceneLoaded);
    if (instance.Get() == this)
        instance = nullptr;
}

void TestLevels::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/) {
    if (gotoCompleted || !scene || scene->index != Constants::Levels::MAP || gotoLevel < 1 || gotoLevel > MAX_LEVEL)
        return;
    gotoCompleted = true;
    LevelSelectController::LastVisit = gotoLevel;
    UnlockAllLevels(gotoLevel);
    if (!LevelSelectController::HasInstance())
        return;
    LevelSelectController::QueuedLevel = gotoLevel;
    // The pop-up plays from a routine of its own, so it is shown first, once the map has started.
    CallAfter(0, [] {
        if (!LevelSelectController::HasInstance())
            return;
        if (const auto popup = LevelSelectController::Instance()->preLevelPopup) {
            popup->Show();
            popup->PlayGame();
        }
    });
}

void TestLevels::SetShowing(bool show) {
    if (!IsAllowed())
        return;
    showDebugControls = show;
    if (raycastBlocker)
        raycastBlocker->SetActive(show);
}

// Levels

void TestLevels::UnlockOne(int level) const {
    LevelPlayerPrefs::SetUnlock(level);
    LevelPlayerPrefs::SetScore(level, 100);
    // Level 0 has no row: asking for it would ask for the current level's.
    if (level < 1 || !QelSkillProfiler::HasInstance())
        return;
    if (const auto* row = GlobalData::GetLevelConfig(level))
        QelSkillProfiler::Instance()->ReportLevelCompleted(
            level, static_cast<int>(std::ceil(avgBallsMultiplier * static_cast<float>(row->AverageBalls))));
}

void TestLevels::UnlockAllLevels(int max) {
    QelLog::Info("Editor: UnlockAllLevels");
    const double started = Time::Real();
    for (int level = max; level >= 0; --level)
        UnlockOne(level);
    QelLog::Info("Editor: {} : Done : {}", LevelPlayerPrefs::GetMaxUnlockedLevel(), Time::Real() - started);
}

void TestLevels::Unlock(int num) {
    LevelSelectController::IsSecondWitchAttack = false;
    const int highest = LevelPlayerPrefs::GetMaxUnlockedLevel();
    // A number near the top of int must not wrap round to a negative level.
    const int top = static_cast<int>(std::min<long long>(static_cast<long long>(highest) + num, MAX_LEVEL));
    for (int level = top; level >= highest; --level)
        UnlockOne(level);
}

void TestLevels::LockAllLevels(int max) {
    for (int level = 0; level <= max; ++level) {
        LevelPlayerPrefs::DeleteUnlock(level);
        LevelPlayerPrefs::DeleteScore(level);
    }
}

void TestLevels::Lock(int num) {
    const int highest = LevelPlayerPrefs::GetMaxUnlockedLevel();
    const int bottom = static_cast<int>(std::max<long long>(static_cast<long long>(highest) - num, 1));
    for (int level = bottom; level <= highest; ++level) {
        LevelPlayerPrefs::DeleteUnlock(level);
        LevelPlayerPrefs::DeleteScore(level);
    }
}

// Events and looks

void TestLevels::SetCurrentEvent(TesterLiveEvent event) {
    if (!LiveOpsManager::HasInstance())
        return;
    const auto manager = LiveOpsManager::Instance();
    switch (event) {
    case TesterLiveEvent::KeyRush: manager->SetTestKeyRushEvent(); break;
    case TesterLiveEvent::FeedingFrenzy: manager->SetTestFeedingFrenzyEvent(); break;
    case TesterLiveEvent::PuzzleQuest: manager->SetTestPuzzleQuestEvent(); break;
    }
}

bool TestLevels::IsEventLive(TesterLiveEvent event) {
    if (!LiveOpsManager::HasInstance())
        return false;
    const auto manager = LiveOpsManager::Instance();
    switch (event) {
    case TesterLiveEvent::KeyRush: return manager->IsKeyRushLive();
    case TesterLiveEvent::FeedingFrenzy: return manager->IsFeedingFrenzyLive();
    case TesterLiveEvent::PuzzleQuest: return manager->IsPuzzleQuestLive();
    }
    return false;
}

void TestLevels::SetTestTheme() {
    AppConfig::TEST_XMAS = AppConfig::TEST_EASTER = AppConfig::TEST_VALENTINE = AppConfig::TEST_HALLOWEEN =
        AppConfig::TEST_REGULAR = false;
}

void TestLevels::NextTheme() {
    const bool xmas = AppConfig::TEST_XMAS, easter = AppConfig::TEST_EASTER, valentine = AppConfig::TEST_VALENTINE,
               halloween = AppConfig::TEST_HALLOWEEN;
    SetTestTheme();
    if (xmas) {
        AppConfig::TEST_EASTER = true;
        currentTheme = "Easter";
    } else if (easter) {
        AppConfig::TEST_VALENTINE = true;
        currentTheme = "Valentine";
    } else if (valentine) {
        AppConfig::TEST_HALLOWEEN = true;
        currentTheme = "Halloween";
    } else if (halloween) {
        AppConfig::TEST_REGULAR = true;
        currentTheme = "Regular";
    } else {
        AppConfig::TEST_XMAS = true;
        currentTheme = "Xmas";
    }
}

} // namespace zorbel
