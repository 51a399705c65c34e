#pragma once

#include "shell/map/MapEventButton.h"

namespace zorbel {

/// Build-o-clock's button on the map, in the look of the run.
class BuildOClockEventOverlay : public MapEventButton {
public:
    Ref<SceneObject> BuildingThemeIcon, PinORamaIcon;
    FIELDS(BuildingThemeIcon, PinORamaIcon)

    void SetIcon();
    /// Shows the button when the run's introduction has been shown.
    void ShowBanner();
    void OnClick() override;

protected:
    void OnStart() override;
    void UpdateEvent() override;
};

} // namespace zorbel
