#pragma once

#include "events/EventRatingUI.h"
#include "foundation/loop/QelUpdater.h"

namespace zorbel {

class PlaneTweener;
class QelText;

/// The intro of happy hour and of free booster, with the time left. It closes itself as its event runs out, and asks
/// beside it how the player likes the event.
class SE_InfoPopup : public QelUpdater {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> timerText;
    /// Only on the happy hour's.
    MaybeRef<QelText> descText;
    FIELDS(tweener, timerText, descText)

    void Show();
    void ClosePopUp();
    ACTIONS(ClosePopUp)

protected:
    void QelUpdate() override;

private:
    bool closing = false;
};

} // namespace zorbel
