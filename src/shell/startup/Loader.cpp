#include "shell/startup/Loader.h"

#include "accounts/gameservices/LoginManager.h"
#include "accounts/sharing/StatusBarManager.h"
#include "foundation/Constants.h"
#include "foundation/ui/layout/QelUILib.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Prefs.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/notifications/LocalNotifications.h"
#include "shell/QelLoading.h"
#include "shell/QelSceneManager.h"
#include "shell/assets/VideoLoader.h"
#include "shell/map/MapUI.h"
#include "shell/menu/HomeCanvas.h"
#include "shell/startup/Managers.h"
#include "shell/startup/SeasonalUIHandler.h"
#include "story/lantern/LanternHandler.h"

namespace zorbel {
namespace {

namespace Levels = Constants::Levels;

constexpr const char* FIRST_TIME_KEY = "FirstTimeOpenApp";
constexpr float BAR_WIDTH = 800;
constexpr float LAST_FILL_SECONDS = 0.25f;
/// About as long as a transition takes to cover the loading screen.
constexpr float COVERING_SECONDS = 0.5f;
constexpr float MAP_SETTLING_SECONDS = 1;
constexpr int NEW_INSTALLATION_SECONDS = 100;
constexpr int NO_SCREEN = -1;

/// What the levels and the map draw: art as it is and tinted, letters, plain colour, art greyed or flashing, and art
/// with a second picture blended over it, as the gleam on the map's golden key. On a software rasteriser each kind's
/// code is made under the loading screen, one a frame, where the first frames of the map would otherwise wait some
/// milliseconds for each of the kinds that nothing before them drew.
std::vector<GraphicsDevice::Kind> DrawnKinds() {
    return {{0, true},
            {0, false},
            {Shading::GLYPH, false},
            {Shading::PLAIN, false},
            {Shading::RECOLOR, true},
            {Shading::BLEND, true}};
}

} // namespace

COMPONENT_ORDERED(Loader, -100);

bool Loader::IsNewInstallation() {
    return LocalAnalytics::Instance()->IsNewFreshUser(NEW_INSTALLATION_SECONDS);
}

void Loader::SetProgress(float time, float progress) {
    progressCoroutine.Stop();
    progressCoroutine = StartRoutine(seasonalUIHandler->UpdateProgressBar(time, progress, BAR_WIDTH));
}

void Loader::OnCreate() {
    Input::SetMultiTouchEnabled(false);
    KeepAcrossLoads(Owner());
    QelLog::SetLoggingLevel(logging);
    QelUILib::GetMyLerpResolution(true);
    Managers::CreateCore();
}

void Loader::OnStart() {
    Graphics::WarmUp(DrawnKinds());
    StatusBarManager::Instance();
    startRoutine = StartRoutine(Start());
    StartRoutine(LoaderTimer());
}

Routine Loader::Start() {
    SetProgress(3, 0.75f);
    dataRoutine = StartRoutine(Managers::CreateTheRest());
    co_await QelSceneManager::LoadSceneAsync(Levels::UILOADER);
    co_await QelSceneManager::LoadSceneAsync(Levels::UILOADERPOPUP);
    co_await dataRoutine;
    co_await Enter();
}

Routine Loader::LoaderTimer() {
    co_await Seconds(maxLoadingTime);
    overdue = true;
    co_await dataRoutine;
    if (routed)
        co_return;
    startRoutine.Stop();
    co_await Enter();
}

Routine Loader::Enter() {
    routed = true;
    SetProgress(0.75f, 0.9f);
    LoginManager::Initialize();
    LanternHandler::SetOfflineBoon();
    GlobalData::LoadLevelData(false);
    co_await Route();
    co_await Seconds(LAST_FILL_SECONDS);
    co_await NextFrame();
    progressCoroutine.Stop();
    co_await AdvertGate();
    Destroy(Owner());
}

Routine Loader::Route() {
    if (const int screen = LocalNotifications::Instance()->ActionScreenId(); screen != NO_SCREEN)
        return OpenMap(screen);
    if (Prefs::GetInt(FIRST_TIME_KEY) == 0)
        return OpenFirstLevel();
    if (VideoLoader::HasInstance() && VideoLoader::Instance()->CanShowAutoVideo())
        return OpenVideo();
    return OpenMenu();
}

Routine Loader::OpenMap(int screenId) {
    MapUI::OverrideScreenId = screenId;
    MapUI::OnScreenChange.Add(this, [this](MapUI::Screen) { HideLoading(); });
    co_await LoadAndFillBar(Levels::MAP);
    co_await Until([this] { return directMapSceneLoaded; });
    co_await Seconds(MAP_SETTLING_SECONDS);
    QelLoading::Instance()->Hide(false);
}

Routine Loader::OpenFirstLevel() {
    Prefs::SetInt(FIRST_TIME_KEY, 1);
    co_await AdvertGate();
    QelLoading::Instance()->ShowLevelLoadingEffect(Levels::GAME);
    co_await Seconds(COVERING_SECONDS);
}

Routine Loader::OpenVideo() {
    co_await AdvertGate();
    const auto video = VideoLoader::Instance();
    video->ShowVideoPlayer(false);
    co_await Seconds(COVERING_SECONDS);
    // A video that cannot be played is never prepared: its scene moves on instead.
    co_await Until([video] { return video->VideoPrepared || QelSceneManager::CurrSceneIndex == video->SceneIndex; });
}

Routine Loader::OpenMenu() {
    co_await LoadAndFillBar(Levels::MenuScene());
    // Off and on again, so that its intro starts now and not while the scene was loading.
    const auto home = SceneObject::FindComponent<HomeCanvas>();
    if (home)
        home->Owner().SetActive(false);
    co_await NextFrame();
    QelLoading::Instance()->Hide(false);
    if (home)
        home->Owner().SetActive(true);
    co_await NextFrame();
    co_await NextFrame();
}

Routine Loader::LoadAndFillBar(int scene) {
    co_await QelSceneManager::LoadSceneAsync(scene);
    co_await While([] { return LevelPlayerPrefs::StarsUpdateInProgress; });
    SetProgress(LAST_FILL_SECONDS, 1);
}

Wait Loader::AdvertGate() const {
    return Until([this] { return overdue || !AppOpenAdManager::instance || AppOpenAdManager::instance->AdShown; });
}

} // namespace zorbel
