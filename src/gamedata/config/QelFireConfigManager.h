#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"

namespace zorbel {

/// Keeps the remote configuration fresh: registers the built-in defaults, fetches at start-up, and fetches again on a
/// resume once its timer is due. It also reads the advert and reward keys, which have no default and are 0 until
/// fetched.
class QelFireConfigManager : public QelSingleton<QelFireConfigManager> {
public:
    static constexpr bool TEST_MODE = false;
    static constexpr const char* EVENT_FETCH_CONFIG_KEY = "QelFireConfigManager.EVENT_FETCH_CONFIG_KEY";
    /// A timer keeps the lifetime it was first given, so in practice the shorter of these two holds.
    static constexpr int EVENT_FETCH_CONFIG_FAIL_HOURS = 2;
    static constexpr int EVENT_FETCH_CONFIG_HOURS = 4;

    /// Raised after each successful fetch.
    static inline Event<> ConfigUpdated;
    Event<> FetchCompleated;
    /// The service is ready a moment before it knows the built-in defaults.
    static inline bool areDefaultsRegistered = false;

    /// Called once, when the service has been found available.
    void Initialize();
    void FetchDataAsync();
    void ShowFetchData() const;

    double RewardedGiftLevel() const;
    double RewardedWheelLevel() const;
    bool GetAdOpenFlag() const;
    bool GetAdBackgroundFlag() const;
    int GetInterstitialLevel_1_49() const;
    int GetInterstitialLevel_50_299() const;
    int GetInterstitialLevel_300() const;

    void RefreshPause() override;

private:
    void OnFetchComplete(bool succeeded);
    void ApplyFetchedValues();
    Routine DelayedRefresh();

    RoutineHandle delayedRefreshCor;
};

} // namespace zorbel
