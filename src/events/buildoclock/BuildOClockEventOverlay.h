#pragma once

#include "shell/map/buttons/MapEventButton.h"

namespace zorbel {

/// Build-o-clock's button on the map, in the look of the run. It shows no time: the progress window does.
class BuildOClockEventOverlay : public MapEventButton {
public:
    Ref<SceneObject> BuildingThemeIcon, PinORamaIcon;
    FIELDS(BuildingThemeIcon, PinORamaIcon)

    void SetIcon();
    /// Shows the button when the run's introduction has been shown.
    void ShowBanner();
    void OnClick() override;

protected:
    bool CountsDown() const override { return true; }
    std::optional<TimeSpan> TimeLeft() const override;
    void OnEventLive() override { SetIcon(); }
    /// The first tick after the run ends closes it and its progress window.
    void OnEventOver() override;
};

} // namespace zorbel
