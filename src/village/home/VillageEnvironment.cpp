/*
 * Fits the village to the screen and dresses its backdrop. VillageEnvironment swaps sprites and
 * landmark positions between the home and raid looks. CameraOrthoCtrl sets the camera's half
 * height at start, WorldScaleCtrl reads it shortly after to widen the ground, and VillageView
 * keeps scaling the village to its page.
 */
#include "village/home/VillageEnvironment.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(VillageEnvironment);
COMPONENT(WorldScaleCtrl);
COMPONENT(CameraOrthoCtrl);
COMPONENT(VillageView);

namespace {

// Width over height of a 9:16 screen.
constexpr float NARROWEST = 0.5625f;

} // namespace

void VillageEnvironment::ShowHomeUI() {
    // Sprites are looked up only when the look changes, while the landmarks are put back in place
    // on every call.
    if (!isHomeSpriteSet)
        ShowLook(HOME_SPRITES, homeLandmarkPosRef);
    isHomeSpriteSet = true;
    for (std::size_t i = 0; i < landmarks.size(); ++i)
        landmarks[i]->SetLocalPosition(homeLandmarkPosRef[i]);
}

void VillageEnvironment::ShowOpponentUI() {
    if (isHomeSpriteSet)
        ShowLook(OPPONENT_SPRITES, opponentLandmarkPosRef);
    isHomeSpriteSet = false;
    for (std::size_t i = 0; i < landmarks.size(); ++i)
        landmarks[i]->SetLocalPosition(opponentLandmarkPosRef[i]);
}

void VillageEnvironment::ShowLook(const std::array<const char*, 4>& sprites, const std::array<Vec3, 4>& positions) {
    (void)positions;
    for (std::size_t i = 0; i < bgs.size(); ++i)
        bgs[i]->sprite = Sprite::Find(sprites[i]);
}

float CameraOrthoCtrl::OrthographicSizeFor(Vec2 screen, float errorValue) {
    const float ratio = screen.y / screen.x;
    // With no errorValue, 1080 by 1920 gives 1.778 * 2.8125 = 5. At a ratio of 2 both branches
    // give 5.625, so the view does not jump there.
    return ratio > TALLEST_RATIO ? TALL_SIZE : ratio * SIZE_PER_RATIO - errorValue;
}

void CameraOrthoCtrl::OnStart() {
    const Ref<Camera> camera = targetCamera ? Ref<Camera>(targetCamera) : Camera::Main();
    const Vec2 screen(Screen::Size());
    res = screen.y / screen.x;
    if (camera)
        camera->orthographicSize = OrthographicSizeFor(screen, errorValue);
}

std::optional<float> WorldScaleCtrl::ScaleFor(float aspect, float orthographicSize, float multiplier) {
    if (aspect <= NARROWEST)
        return std::nullopt;
    // Width seen times the multiplier: aspect 0.75 at half height 5 sees 7.5 units, and ground
    // drawn for 5.625 is scaled by 1.333.
    return multiplier * aspect * orthographicSize * 2;
}

void WorldScaleCtrl::OnStart() {
    // Waits about two frames at 60 per second, so that a CameraOrthoCtrl starting alongside has
    // set the half height read here.
    Tween::Delay(Owner(), 2 * (1.f / 60), [this] {
        const Ref<Camera> camera = activeCamera ? Ref<Camera>(activeCamera) : Camera::Main();
        const Vec2 screen(Screen::Size());
        if (!camera)
            return;
        if (const auto scale = ScaleFor(screen.x / screen.y, camera->orthographicSize, baseScaleMultiplier))
            Owner().SetLocalScale(*scale);
    });
}

float VillageView::ScaleFor(float pageHeight, float orthographicSize) {
    // A page 1920 units tall at half height 5 gives 1920 / (2 * 5 * 192) = 1.
    return pageHeight / (2 * orthographicSize * UNITS_PER_WORLD_UNIT);
}

float VillageView::HalfWidth() const {
    const Vec2 screen(Screen::Size());
    return view->orthographicSize * screen.x / screen.y * UNITS_PER_WORLD_UNIT;
}

// The page's height is followed every frame: a page is laid out after its components start.
void VillageView::OnFrame() {
    const auto page = Owner().Parent();
    // A half height of zero would divide by zero in ScaleFor, so the scale stays untouched until
    // the camera has a usable one.
    if (!page || !page->Rect() || view->orthographicSize <= 0)
        return;
    const float scale = ScaleFor(page->Rect()->Size().y, view->orthographicSize);
    if (Owner().LocalScale().x != scale)
        Owner().SetLocalScale({scale, scale, 1});
}

} // namespace zorbel
