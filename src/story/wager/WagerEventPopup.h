#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <vector>

namespace zorbel {

class Image;
class PlaneTweener;
class ProgressBar_Controller;
class QelText;
struct WagerEventData;

/// The wager's pop-up: its introduction, the stake, the series and its attempts, the time left, and the payout.
class WagerEventPopup : public QelUpdater {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> timer, desc, desc2, rewardMultiplier, eventCost, attempts, winning;
    Ref<ProgressBar_Controller> progress;
    Ref<SceneObject> wonObject, progressObject, payButton, collectBtn, playButton, infoButton, blocker;
    Ref<Image> banner;
    Sprite intro, lost, common;
    /// One for each level of the longest series, all off in the template.
    std::vector<Ref<SceneObject>> devider;
    Sprite wagerSprite;
    FIELDS(tweener, timer, desc, desc2, rewardMultiplier, eventCost, attempts, winning, progress, wonObject,
           progressObject, payButton, collectBtn, playButton, infoButton, blocker, banner, intro, lost, common, devider,
           wagerSprite)

    void Show();
    void PayForEvent();
    void Play();
    void Close();
    void ShowInfo();
    ACTIONS(PayForEvent, Play, Close, ShowInfo)

protected:
    void QelUpdate() override;

private:
    WagerEventData& Data() const;
    void PayPiggyShare();
    void ShowState();
    void UpdateTimer();
    void CloseStep(bool show);
    void OnPaid();

    bool closing = false;
};

/// What the wager is, in a few lines.
class WagerInfoPopup : public Component {
public:
    Ref<PlaneTweener> tweener;
    FIELDS(tweener)

    void Show(std::function<void()> onClose);
    void Close();
    ACTIONS(Close)

private:
    std::function<void()> onComplete;
};

} // namespace zorbel
