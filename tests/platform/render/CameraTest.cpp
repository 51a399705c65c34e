/*
 * Checks by worked numbers how a camera and a window map the screen, and which camera counts as
 * the main one.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/render/Window.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(Camera, ConvertsBetweenScreenAndWorldThroughItsViewport) {
    Screen::SetSize(400, 1000);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->viewport = {0, 0.1f, 1, 0.8f};
    camera->Owner().SetPosition({1, 20, -10});
    // The viewport covers pixel rows 100 to 900, so this is its top right corner: 4 units above
    // the camera and 4 * 400 / 800 = 2 beside it.
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(Vec2(400, 900)), Vec3(3, 24, -10)), 0.001f);
    EXPECT_LT(Distance(camera->WorldToScreenPoint({-1, 16, 0}), Vec3(0, 100, 10)), 0.01f);

    EXPECT_FALSE(Camera::Main());
    camera->Owner().tag = "MainCamera";
    EXPECT_EQ(Camera::Main().Get(), camera.Get());
    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST(Window, CentresTheScreenAtTheLargestSizeThatFits) {
    Screen::SetSize(1080, 1920);
    // Height limits the scale to 960 / 1920 = 0.5, leaving (1920 - 540) / 2 = 690 at each side.
    EXPECT_EQ(Window::FitScreen({1920, 960}), (Rect{690, 0, 540, 960}));
    EXPECT_EQ(Window::FitScreen({540, 1000}), (Rect{0, 20, 540, 960}));
}

} // namespace
} // namespace zorbel
