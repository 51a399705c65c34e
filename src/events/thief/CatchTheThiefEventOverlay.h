#pragma once

#include "shell/map/buttons/MapEventButton.h"

namespace zorbel {

/// The thief's button on the map, with the time until he wakes. It stands there from his jump to the end of the run.
class CatchTheThiefEventOverlay : public MapEventButton {
public:
    void OnClick() override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    bool CountsDown() const override { return true; }
    /// The time stays as it was once the box is opened.
    std::optional<TimeSpan> TimeLeft() const override;

private:
    void OnEventStarted() { ShowInRow(); }
};

} // namespace zorbel
