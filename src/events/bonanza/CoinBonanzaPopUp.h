#pragma once

#include "foundation/loop/QelUpdater.h"

namespace zorbel {

class PlaneTweener;
class ProgressBar_Controller;
class QelText;

/// The coin bonanza's pop-up: the coins paid of the 200 and the time left. Its play button leads to the next level.
class CoinBonanzaPopUp : public QelUpdater {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> timerText, progressText;
    Ref<ProgressBar_Controller> progressBarController;
    FIELDS(tweener, timerText, progressText, progressBarController)

    void Show();
    /// Closes, and offers the highest level.
    void Close();
    void OnPlayBtnClick() { Close(); }
    void ClosePopUp();
    ACTIONS(OnPlayBtnClick, ClosePopUp)

protected:
    void QelUpdate() override;

private:
    void Shut(bool offerLevel);

    bool closing = false;
};

} // namespace zorbel
