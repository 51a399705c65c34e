#pragma once

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Offers the calendar of daily gifts on the map. The map makes a new one on each visit, which reads the stored ready
/// time once, when it starts.
class DailyLoginManager : public Component {
public:
    static constexpr const char* PP_KEY_CURRENT_DAY_OF_STREAK = "DailyLoginRewardsPopUp.PP_KEY_CURRENT_DAY_OF_STREAK";
    static constexpr const char* PP_KEY_REWARD_COLLECT_DATE = "DailyLoginRewardsPopUp.PP_KEY_REWARD_COLLECT_DATE";
    static constexpr const char* PP_KEY_REWARD_READY_TIME = "DailyLoginRewardsPopUp.PP_KEY_REWARD_READY_TIME";

    bool IsRewardReady();
    /// Opens the calendar over the map.
    void Show();
    TimeSpan GetTimeLeftForNextReward();

private:
    void OnStart() override;
    void ReadReadyTime();

    bool isInitialized = false;
    DateTime nextRewardAvailableTime;
};

} // namespace zorbel
