#pragma once

#include "foundation/QelSingleton.h"

#include <optional>

namespace zorbel {

class Camera;

/// On screens too tall or too wide for the game, narrows the main camera of every scene that loads to a centred band
/// between black bars.
class ViewPortRectManager : public QelSingleton<ViewPortRectManager> {
public:
    void Init() override;

    void CalculateViewPortRect(bool forceRefresh);
    void CalculateViewPortHeight();
    void CalculateViewPortWidth();
    void SetCameraViewport();

private:
    void MakeBlackCamera(const Camera& main);

    bool needAdjustment = false;
    std::optional<Vec2> position;
    std::optional<Vec2> size;
    Ref<Camera> blackCam;
};

} // namespace zorbel
