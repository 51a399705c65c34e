#pragma once

#include "platform/scene/Component.h"
#include "rewards/daily/DailyLoginRewards.h"

#include <functional>

namespace zorbel {

class DailyRewardInfo;
class PlaneTweener;
class QelText;

/// The offer to keep a broken daily streak by watching a video. It answers true when the streak is saved.
class ContinueDailyStreakUI : public Component {
public:
    static constexpr const char* VIDEO_PLACEMENT = "Daily_Reward_Streak";

    Ref<PlaneTweener> tweener;
    Ref<DailyRewardInfo> dayInfo;
    Ref<QelText> infoText;
    FIELDS(tweener, dayInfo, infoText)

    void Show(int day, const DailyLoginRewards::DailyLoginGifts& gifts, std::function<void(bool)> answer);
    void ShowVideo();
    void Close();
    ACTIONS(ShowVideo, Close)

    bool isRewardRecieved = false;

private:
    void Answer(bool saved);

    std::function<void(bool)> actionComplete;
};

} // namespace zorbel
