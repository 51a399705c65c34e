#pragma once

#include "shell/map/MapEventButton.h"

namespace zorbel {

class ProgressBar_Controller;
class QelText;

/// The coin bonanza's button on the map, with the coins found of those wanted and the time left.
class CoinBonanzaEventOverlay : public MapEventButton {
public:
    Ref<QelText> TimerText;
    MaybeRef<ProgressBar_Controller> progressBar;
    MaybeRef<QelText> progress;
    FIELDS(TimerText, progressBar, progress)

    /// The coins of the run, those of the last win still on their way included.
    static int ProgressVal();
    void OnClick() override;

protected:
    void OnStart() override;
    void UpdateEvent() override;
};

} // namespace zorbel
