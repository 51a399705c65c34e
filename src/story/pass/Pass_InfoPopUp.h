#pragma once

#include "foundation/loop/QelUpdater.h"

namespace zorbel {

class PlaneTweener;
class QelText;

/// The pass's info pop-up, which also serves as the season's start and end pop-up. Closing a start pop-up, or the end
/// pop-up of a free player, leads to the purchase offer.
class Pass_InfoPopUp : public QelUpdater {
public:
    Ref<PlaneTweener> tweener;
    MaybeRef<QelText> descText;
    MaybeRef<QelText> timer;
    FIELDS(tweener, descText, timer)

    bool canOpenPurchasePopUp = false;

    void Show();
    void ShowEventStartPopUp(bool eventStart);
    void ShowEventEndPopUp();
    void ClosePopUp();
    ACTIONS(ClosePopUp)

protected:
    void QelUpdate() override;
};

} // namespace zorbel
