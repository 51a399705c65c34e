#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"

#include <optional>
#include <queue>
#include <string>
#include <string_view>

namespace zorbel {

/// The only way by which the game sends analytics hits: events, purchases, screens and logged errors. Hits to the
/// game's own property carry the player's state as custom dimensions. Empty texts are left out.
class QelGoogleAnalytics : public QelSingleton<QelGoogleAnalytics> {
public:
    static constexpr int NO_VALUE = -1;
    static constexpr const char* PP_LAST_SCREEN = "QelGoogleAnalytics.PP_LAST_SCREEN";
    static constexpr const char* PP_KEY_LAST_SAVED_CLIENT_ID = "QelGoogleAnalytics.PP_KEY_LAST_SAVED_CLIENT_ID";

    std::string UserId;
    /// The version that ran before the last update.
    std::string PreviousBuildVersion;
    /// Holds back the ready-made hits of a brand-new player until the campaign hit has gone.
    bool BlockAll = false;

    static Ref<QelGoogleAnalytics> Client() { return Instance(); }

    // Reports

    void SendEventHit(std::string_view category, std::string_view action, std::string_view label = {},
                      int value = NO_VALUE, std::string_view docTitle = {}, const std::string& screenName = {},
                      bool useExistingHit = false);
    void SendTransactionHit(std::string_view id, std::string_view affiliation, std::string_view currencyCode,
                            float revenue, float shipping = 0, float tax = 0);
    void SendItemHit(std::string_view transactionId, std::string_view name, std::string_view sku, float price,
                     int quantity, std::string_view category = {}, std::string_view currencyCode = {});
    void SendCustomDimensions();
    void SendCrossPromoHit(std::string_view category, std::string_view action, std::string_view label, int value,
                           std::string_view placement, std::string_view inGameAction);
    void AddToBatchEventHit(std::string_view category, std::string_view action, std::string_view label = {},
                            int value = NO_VALUE);
    void SendBatch();
    void SetScreen(const std::string& screenName);
    /// Posts a hit that is already encoded.
    void Send(const std::string& hitText);
    /// Reports an error of the log, unless it repeats the last one.
    void HandleLog(std::string_view logString, std::string_view stackTrace, Log::Level type);

    // Identity and version

    void SaveUserId(const std::string& id);
    void SubmitOneTimeSystemInfo();
    void SendCampaignData();
    bool SetCampaignSource(std::string_view source);
    void SetCampaignName(std::string_view name);
    void SetCampaignMedium(std::string_view medium);
    void UpdateGAVersionAndName();
    void AppUpdated(const std::string& previous, const std::string& current);
    /// Makes the remote configuration due for a fetch.
    void DeleteCache(bool reDownloadNow);
    void SetGAVersionEditor() {}

    static int GetMaxLevel();
    /// The level being played, from level 2 on; otherwise the highest unlocked one.
    static int GetCurrentOrMaxLevel();
    /// The given trace, or else that of the running code.
    static std::string GetStackTrace(std::string_view stackTrace, int maxLength);

    void Init() override;
    void Save() override;
    void RefreshPause() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    void ListenToLog();
    void SetCustomHitDimensions();
    Routine SettleUserId();

    std::queue<std::string> blockedQueue;
    std::string lastHit;
    RoutineHandle userIdRoutine;
    std::optional<Log::Listener> logListener;
};

} // namespace zorbel
