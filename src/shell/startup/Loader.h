#pragma once

#include "foundation/QelLog.h"
#include "platform/scene/Component.h"

namespace zorbel {

class SeasonalUIHandler;

/// The entry of the game. Behind the loading screen it creates the managers and the persistent hosts, sends the player
/// to the first scene, and then destroys itself together with that screen.
class Loader : public Component {
public:
    QelLog::LoggingLevel logging = QelLog::LoggingLevel::INFO;
    Ref<SeasonalUIHandler> seasonalUIHandler;
    /// After this many seconds the opening advert is no longer waited for.
    float maxLoadingTime = 7;
    FIELDS(logging, seasonalUIHandler, maxLoadingTime)

    /// Lets the bar grow to `progress`, from 0 to 1, in `time` seconds.
    void SetProgress(float time, float progress);
    static bool IsNewInstallation();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Start();
    Routine LoaderTimer();
    /// Runs once, whoever gets here first.
    Routine Enter();
    Routine Route();
    Routine OpenMap(int screenId);
    Routine OpenFirstLevel();
    Routine OpenVideo();
    Routine OpenMenu();
    Routine LoadAndFillBar(int scene);
    Wait AdvertGate() const;
    void HideLoading() { directMapSceneLoaded = true; }

    RoutineHandle progressCoroutine, startRoutine, dataRoutine;
    bool directMapSceneLoaded = false;
    bool routed = false;
    bool overdue = false;
};

} // namespace zorbel
