#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Image;
class PlaneTweener;
class ProgressBar_Controller;
class QelText;

/// The feeding frenzy's pop-up: the three dishes with the food each needs, the one being cooked, and its chest once
/// it is done. The map opens it by itself when a chest waits.
class FeedFrenzyInfoPopUp : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> Stage1Target, Stage2Target, Stage3Target;
    Ref<QelText> progressText;
    Ref<Image> FoodIcon;
    Ref<ProgressBar_Controller> progressBar;
    Ref<SceneObject> collectBtn, playNextBtn;
    /// One for each stage, shown on the dish being cooked.
    std::vector<Ref<SceneObject>> stageIndicator;
    bool rewardInProgress = false;
    FIELDS(tweener, Stage1Target, Stage2Target, Stage3Target, progressText, FoodIcon, progressBar, collectBtn,
           playNextBtn, stageIndicator, rewardInProgress)

    void Show();
    void OnCollectBtnClick();
    void OnCloseBtnClick();
    void OnPlayBtnClick();
    ACTIONS(OnCollectBtnClick, OnCloseBtnClick, OnPlayBtnClick)
};

} // namespace zorbel
