#pragma once

#include "foundation/loop/QelUpdater.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/utility/QelPivot.h"

namespace zorbel {

class PlaneTweener;
class QelText;
class Skeleton;
class RewardedVideoPreRoll;

/// The life shop: a full refill for coins, or one life for a video. It is made for each visit and destroyed after it.
class BuyLifeUI : public QelUpdater {
public:
    static constexpr const char* RESOURCE_NAME = "RewardedVideoPreRoll";

    Ref<QelText> titleText, description, lifeCount, timerStatement, timerTxt;
    MaybeRef<QelText> costText;
    Ref<SceneObject> buyButton, watchAdButton, btnsParent, heartTimer, heartNotification, heartPurchase;
    /// Stands lower when the lives are full and there is less to show.
    Ref<RectTransform> popupPosition;
    /// The penguin over the panel, worried while the player is out of lives.
    MaybeRef<Skeleton> host;
    FIELDS(titleText, description, lifeCount, timerStatement, timerTxt, costText, buyButton, watchAdButton, btnsParent,
           heartTimer, heartNotification, heartPurchase, popupPosition, host)

    void Show(QelPivot pivot = QelPivot::None);
    void CheckLifeStatus();
    int GetCost() const;
    void BuyLife();
    void WatchAd();
    void ShowPreRoll();
    static void OnWatchVideo();
    void Close();
    ACTIONS(BuyLife, WatchAd, Close)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void QelUpdate() override;

    Ref<PlaneTweener> tweener;
    Ref<RewardedVideoPreRoll> preRoll;
    float configAdjustFactor = 1;
    int offeredCost = 0;
};

/// Opens the life shop.
class BuyLifeButton : public QelButtonInteractable {
public:
    /// The corner from which the shop opens.
    QelPivot pivot = QelPivot::None;
    FIELDS(pivot)

    void OnClick() override;
};

/// The life shop's buy button. What it does is wired in the template.
class LifePurchasedButton : public QelButtonInteractable {};

} // namespace zorbel
