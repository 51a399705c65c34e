#pragma once

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"
#include "rewards/daily/DailyLoginRewards.h"

#include <vector>

namespace zorbel {

class Button;
class ContinueDailyStreakUI;
class DailyRewardInfo;
class Image;
class PlaneTweener;

/// The calendar of daily gifts: a week of seven tiles, the current one lifted under a dark overlay to be collected,
/// once or, after a video, twice. A streak broken by a whole day away can be saved with a video. The next ready time
/// and the streak are stored at the collect, in the same frame as the gifts that start to fly.
class DailyLoginRewardsPopUp : public Component {
public:
    Ref<PlaneTweener> tweener;
    /// Day 1 first.
    std::vector<Ref<DailyRewardInfo>> dailyRewards;
    Ref<SceneObject> closeBtn, collectButton;
    MaybeRef<ContinueDailyStreakUI> continueStreakUI;
    MaybeRef<Image> parentOverlay;
    /// The video button that doubles the gift.
    MaybeRef<Button> doubleButton;
    float timeToShowCollectButton = 5;
    FIELDS(tweener, dailyRewards, closeBtn, collectButton, continueStreakUI, parentOverlay, doubleButton,
           timeToShowCollectButton)

    /// A streak break is being offered.
    static inline bool streakbreak = false;

    void Show();
    void CollectReward();
    void CollectReward_x2();
    void Close();
    ACTIONS(CollectReward, Close)
    /// The double button's video may be offered: a collect is taken and none has begun, so a watched one pays.
    bool CanDouble() const;
    /// Makes the double button interactable exactly while its video may be offered.
    void RefreshDoubleButton();

    void GetReward();
    void GetReward_x2();
    void ResetGiftTimerForNextDay();
    void EnableCloseBtn();
    bool CanShowFreeButton() const;
    void UpdateGiftsInUI();
    void SetCollect();

    int CurrentDayOfStreak() const { return currentDayofStreak; }
    int CurrentDayOfWeek() const { return currentDayOfWeak; }
    bool ReadyToCollect() const { return readyToCollectGift; }

private:
    void OnStart() override;
    void OnDisable() override;
    Routine ShowCOllectButtonWithDelay();
    void AnswerStreakBreak(bool saved);
    void BeginReward(int bursts);
    /// Stores the double gift and the next day at once, for the flight that follows after the pause.
    void HoldDouble();
    Ref<DailyRewardInfo> CurrentTile() const;
    const DailyLoginRewards::DailyLoginGifts& CurrentGifts() const;

    int currentDayofStreak = 1;
    int currentDayOfWeak = 1;
    DateTime nextRewardAvailableTime;
    bool isRewarding = false;
    bool readyToClose = false;
    bool readyToCollectGift = false;
    bool isPopupClosing = false;
    /// The plain collect has been pressed and waits its moment.
    bool collectAsked = false;
    /// The two grants of a watched video, stored as pending before they fly.
    std::vector<GiftReward> heldDouble;
    DailyLoginRewards::Week DailyLoginGifts;
};

} // namespace zorbel
