#pragma once

#include "shell/map/buttons/MapEventButton.h"

namespace zorbel {

class ProgressBar_Controller;
class QelText;

/// The coin bonanza's button on the map, with the coins found of those wanted and the time left.
class CoinBonanzaEventOverlay : public MapEventButton {
public:
    MaybeRef<ProgressBar_Controller> progressBar;
    MaybeRef<QelText> progress;
    FIELDS(progressBar, progress)

    /// The coins of the run, those of the last win still on their way included.
    static int ProgressVal();
    void OnClick() override;

protected:
    void OnStart() override;
    bool CountsDown() const override { return true; }
    std::optional<TimeSpan> TimeLeft() const override;
};

} // namespace zorbel
