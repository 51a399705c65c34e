#pragma once

#include "foundation/loop/QelUpdater.h"

namespace zorbel {

class PlaneTweener;
class QelText;

/// The thief's pop-up, in one of three modes: at the start of a chase, when he has slipped away, and as the chase's
/// information. It offers the month's pass, which gives a chase another hour.
class CatchTheMinionPopupUI : public QelUpdater {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> header, timeLeftText, levelNumberIntro, levelNumber;
    Ref<SceneObject> eventStartPopUp, eventFailedPopUp, eventInfoPopUp, minionParent;
    MaybeRef<SceneObject> zidivuvIrirObjIntro, zidivuvIrirObj;
    FIELDS(tweener, header, timeLeftText, levelNumberIntro, levelNumber, eventStartPopUp, eventFailedPopUp,
           eventInfoPopUp, minionParent, zidivuvIrirObjIntro, zidivuvIrirObj)

    /// Made over the map, or none.
    static Ref<CatchTheMinionPopupUI> Open();

    void ShowEventStartPopUp();
    void ShowEventFailedPopUp();
    void ShowEventInfoPopUp();
    void OnPassPurchased();
    void PurchaseZidivuvIrir();
    void ClosePopUp();
    ACTIONS(PurchaseZidivuvIrir, ClosePopUp)

protected:
    void OnDestroy() override;
    void QelUpdate() override;

private:
    void ShowPassOffer(const MaybeRef<SceneObject>& offer);
    void FollowPass();

    bool eventFailPopUpShown = false;
    bool closing = false;
};

} // namespace zorbel
