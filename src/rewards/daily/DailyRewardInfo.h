#pragma once

#include "platform/scene/Component.h"
#include "rewards/daily/DailyLoginRewards.h"

#include <string>
#include <vector>

namespace zorbel {

class Image;
class QelText;

/// One day's tile of the daily login calendar: its day, its gift, and whether it is collected, ready or still to come.
class DailyRewardInfo : public Component {
public:
    Ref<QelText> Day;
    /// One label and one picture for each gift of the day.
    std::vector<Ref<QelText>> RewardCount;
    std::vector<Ref<Image>> RewardIcon;
    Ref<SceneObject> collected, warning;
    MaybeRef<SceneObject> rays;
    FIELDS(Day, RewardCount, RewardIcon, collected, warning, rays)

    void SetRewards(int dayCount, const DailyLoginRewards::DailyLoginGifts& gifts);
    void ShowRewardCollectedUI();
    void ShowRewardReadyUI();
    void ShowRewardLockedUI();

    /// "+1h 30m" for minutes of infinite life, the bare number for coins, "x2" for anything else.
    static std::string CountText(const GiftReward& gift);
};

} // namespace zorbel
