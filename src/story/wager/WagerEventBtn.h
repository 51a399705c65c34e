#pragma once

#include "shell/map/buttons/MapEventButton.h"

namespace zorbel {

/// The wager's button on the map, with the time left of the run.
class WagerEventBtn : public MapEventButton {
public:
    /// Stands in the map's columns while a run is live, and leaves them otherwise.
    void ShowBtn();
    void OnClick() override;

protected:
    void OnEnable() override;
    bool CountsDown() const override { return true; }
    std::optional<TimeSpan> TimeLeft() const override;
};

} // namespace zorbel
