#pragma once

#include "foundation/loop/QelUpdater.h"

#include <vector>

namespace zorbel {

class PlaneTweener;
class ProgressBar_Controller;
class ScrollView;
class QelText;
class Skeleton;
class Pass_TierRow;

/// The screen on which the pass's 40 tiers are followed and their rewards collected. The map makes it, closed, when the
/// pass's button is first tapped in a visit, and opens it.
class Pass_TiersPopUp : public QelUpdater {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> headerTxt;
    Ref<ProgressBar_Controller> progressBar;
    Ref<QelText> starsCount;
    Ref<QelText> eventTimer;
    Ref<ScrollView> scrollRect;
    /// The offer, while the pass is not bought, and the banner once it is.
    Ref<SceneObject> activateObj, activatedObj;
    /// At least 40; the last one is tier 39's.
    std::vector<Ref<Pass_TierRow>> tierRows;
    Ref<QelText> currentTierTxt;
    /// Stands in for the tier's number at tier 0.
    Ref<SceneObject> startObj;
    MaybeRef<Skeleton> animatedAvtaarGraphic;
    Ref<SceneObject> currentActiveTierIndicator;
    FIELDS(tweener, headerTxt, progressBar, starsCount, eventTimer, scrollRect, activateObj, activatedObj, tierRows,
           currentTierTxt, startObj, animatedAvtaarGraphic, currentActiveTierIndicator)

    /// The list's place that shows the current tier.
    static float ScrollPosition(int tier);

    void Show();
    void OnCloseBtnClick();
    void ShowZidivuvIrirInfoPopUp();
    void ShowZidivuvIrirPurchasePopUp();
    ACTIONS(OnCloseBtnClick, ShowZidivuvIrirInfoPopUp, ShowZidivuvIrirPurchasePopUp)

    void RefreshUIOnPassPurchase();
    void RefreshUIOnTierChange(int tier);

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void QelUpdate() override;

private:
    void SetStarsAndProgressBar();
    void SetCurrentActiveTier(bool moving);
    void SetScrollPosition();
    void UpdateTime();

    std::vector<Ref<Pass_TierRow>> _tierRows;
    bool subscribed = false;
};

} // namespace zorbel
