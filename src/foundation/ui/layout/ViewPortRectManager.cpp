/*
 * Works out a centred viewport from the screen's height-to-width ratio and gives it to the main
 * camera after each scene load. `Init` calculates before it subscribes, so the handler finds the
 * result ready.
 */
#include "foundation/ui/layout/ViewPortRectManager.h"

#include "foundation/ui/layout/QelUILib.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

#include <limits>

namespace zorbel {

COMPONENT(ViewPortRectManager);

namespace {
constexpr float TALLEST_RATIO = 2.34f;
constexpr float WIDEST_RATIO = 1.3f;
} // namespace

void ViewPortRectManager::Init() {
    CalculateViewPortRect(false);
    Scenes::loaded.Add(this, [this](Ref<Scene>, LoadMode) { SetCameraViewport(); });
}

void ViewPortRectManager::CalculateViewPortRect(bool forceRefresh) {
    if (!forceRefresh && position && size)
        return;
    const float ratio = QelUILib::ScreenRatio();
    needAdjustment = ratio > TALLEST_RATIO || ratio < WIDEST_RATIO;
    if (ratio > TALLEST_RATIO)
        CalculateViewPortHeight();
    else if (ratio < WIDEST_RATIO)
        CalculateViewPortWidth();
}

void ViewPortRectManager::CalculateViewPortHeight() {
    // At a ratio of 2.6 the band is 2.34 / 2.6 = 0.9 of the height and starts at 0.05.
    size = Vec2(1, TALLEST_RATIO / QelUILib::ScreenRatio());
    position = (1.f - *size) / 2.f;
}

void ViewPortRectManager::CalculateViewPortWidth() {
    size = Vec2(QelUILib::ScreenRatio() / WIDEST_RATIO, 1);
    position = (1.f - *size) / 2.f;
}

void ViewPortRectManager::SetCameraViewport() {
    const auto main = Camera::Main();
    // `needAdjustment` is set only along with a calculation that fills `position` and `size`,
    // which are dereferenced below.
    if (!needAdjustment || !main)
        return;
    if (!blackCam)
        MakeBlackCamera(*main);
    main->viewport = Rect::FromCorners(*position, *position + *size);
}

void ViewPortRectManager::MakeBlackCamera(const Camera& main) {
    blackCam = Owner().AddComponent<Camera>();
    blackCam->backgroundColor = Color::Black();
    // The lowest depth and an empty culling mask leave this camera to paint only black behind the
    // main one.
    blackCam->depth = static_cast<float>(std::numeric_limits<int>::min());
    blackCam->cullingMask = 0;
    blackCam->orthographicSize = main.orthographicSize;
}

} // namespace zorbel
