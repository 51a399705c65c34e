#pragma once

#include "foundation/loop/QelUpdater.h"
#include "gamedata/inventory/GiftReward.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace zorbel {

class Image;
class PlaneTweener;
class QelText;
class Skeleton;

/// The run's progress: the bar of pins along the six tiers, the house's column for the building look, the time left,
/// and the button that claims a waiting tier.
class BuildOClockProgressUI : public Component {
public:
    Ref<PlaneTweener> tweener;
    /// The bar grows to 775 wide, the column to `maxMaskValue` high.
    Ref<SceneObject> progressBar, levelWiseProgress;
    Ref<QelText> appreciationsText, headerTxt, continueBtnTxt;
    Ref<SceneObject> timer;
    std::vector<Ref<SceneObject>> defaultRewardBg, collectedRewardBg, greenTick;
    Ref<SceneObject> closeBtn, buildingThemeBg, mapThemeBg;
    float maxMaskValue = 510;
    FIELDS(tweener, progressBar, levelWiseProgress, appreciationsText, headerTxt, continueBtnTxt, timer,
           defaultRewardBg, collectedRewardBg, greenTick, closeBtn, buildingThemeBg, mapThemeBg, maxMaskValue)

    void Show();
    void UpdateProgress();
    void ShowProgress();
    void ShowTimer(bool show);
};

/// A tier's reward: its gifts in up to four slots over a chest that shakes, opens, and hands them over.
class BuildOClockRewardUI : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<Skeleton> chest;
    Ref<SceneObject> rewardParent;
    std::vector<Ref<SceneObject>> Rewards, InfiniteBanner, InfiniteSymbol, RewardCountParent;
    std::vector<Ref<QelText>> InfiniteHoursText, RewardCount;
    std::vector<Ref<Image>> rewardTypes;
    int maxIdleAnimationCount = 1;
    FIELDS(tweener, chest, rewardParent, Rewards, InfiniteBanner, InfiniteSymbol, RewardCountParent, InfiniteHoursText,
           RewardCount, rewardTypes, maxIdleAnimationCount)

    void SetupUI(const std::vector<GiftReward>& rewards);
    /// The icon of a reward's kind.
    static Sprite GetSprite(GiftType type);

protected:
    void OnDestroy() override;

private:
    void HideAll();
    void OnAnimationComplete(const std::string& name);

    int idleCount = 0;
    bool subscribed = false;
};

/// The run's opening words; nothing opens it by itself.
class BuildOClockIntroUI : public Component {
public:
    Ref<PlaneTweener> tweener;
    FIELDS(tweener)

    void Show();
};

/// The run's time left; before a run, its length in days.
class BuildOClockTimer : public QelUpdater {
public:
    Ref<QelText> TimerText;
    FIELDS(TimerText)

protected:
    void OnStart() override;
    void QelUpdate() override;
};

} // namespace zorbel
