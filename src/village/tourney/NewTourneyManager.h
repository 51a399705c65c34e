#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Scenes.h"
#include "village/tourney/NewTourneyData.h"

#include <optional>
#include <vector>

namespace zorbel {

/// The daily tourney: a day of stars against 24 generated rivals, whose stars grow with the time that passes, session
/// by session. The three best places win a prize, collected after the day in the reward pop-up. A tourney starts on
/// the first map visit of a day once the player has reached level 40.
class NewTourneyManager : public QelSingleton<NewTourneyManager> {
public:
    static constexpr const char* PP_PLAYER_PROGRESS = "NewTourneyManager.PlayerProgress";
    static constexpr const char* PP_BEST_RANK = "NewTourneyManager.BestRank";
    static constexpr const char* PP_IS_TOURNEY_UNLOCKED = "NewTourneyManager.IsTourneyUnlocked";
    /// The end warning comes this long before the day ends.
    static constexpr int END_WARNING_HOURS = 14;

    std::optional<NewTourney::NewTourneyData> TourneyEventData;
    bool CanShowRewardPopup = false;

    bool IsTourneyEnable() const;
    DateTime Now() const;
    bool IsEventLive() const;
    int CurrentRank() const { return TourneyEventData ? TourneyEventData->CurrentRank : -1; }
    int BestRank() const;
    void SetBestRank(int rank);
    bool IsValidToShowTourneyUI() const;
    bool IsRewardAvailable() const;
    void RewardCollected();
    bool GetIsTourneyUnlocked() const;
    void SetIsTourneyUnlocked();
    std::vector<NewTourney::PlayerData> GetLeaderboard();
    void AddMyStars(int level, int stars, bool test = false);
    void ScheduleNotifications();
    bool CanStartNewEvent() const;
    void StartNewEvent();
    void UpdateStarsOfOtherPlayers();
    /// What a map visit does: ends a day, starts a new one or moves the rivals on.
    void OnMapLoaded();

    void Init() override;
    void Save() override;

private:
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    bool HasPendingReward() const;
};

} // namespace zorbel
