/*
 * Adjusts positions, scales, offsets and a camera to the shape of the screen or of the parent
 * rectangle. Several components do so once, on starting or being enabled, with values from
 * `QelUILib`. `FitColumnToWidth` and `FitToRoom` instead compare sizes as frames go by and write
 * only after a change. `FitToRoom` measures the panel together with its children, shrinks that
 * figure into the parent less a margin, and moves it inside. `MyCamVisibility` reports whether its
 * object is near the camera's view, and the last two functions convert between world and canvas.
 */
#include "foundation/ui/layout/ScreenFitters.h"

#include "foundation/ui/layout/QelUILib.h"
#include "foundation/ui/tweens/QelTween.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <utility>

namespace zorbel {

COMPONENT(MultiResolution);
COMPONENT(ResolutionPositioner);
COMPONENT(iPhoneXContainer);
COMPONENT(FitColumnToWidth);
COMPONENT(FitToRoom);
COMPONENT(GrowOnTallScreens);
COMPONENT(CameraOrthoSizeCtrl);
COMPONENT(DeviceSpecificScale);
COMPONENT(SetSquirrelPositionOffset);
COMPONENT(MyCamVisibility);

namespace {
constexpr float FIVE_BY_THREE = 1.666667f;
/// In heights of the viewport.
constexpr float VISIBLE_FROM = -1.5f;
constexpr float VISIBLE_TO = 2;
} // namespace

void MultiResolution::OnStart() {
    // The screen's width over the width that the base aspect would have at this height: 1.1 on a
    // screen a tenth wider.
    const float percentScale = Screen::Size().x / (BASE_WIDTH / BASE_HEIGHT * Screen::Size().y);
    // Multiplies the scale already set, so a second run would stretch the object again.
    Owner().SetLocalScale(Owner().LocalScale() * Vec3(percentScale, 1, 1));
}

void ResolutionPositioner::OnEnable() {
    if (!element)
        element = Owner().EnsureRect();
    element->SetAnchoredPosition(Lerp(ipadPos, iphonePos, QelUILib::GetMyLerpResolution()));
}

void iPhoneXContainer::Refresh() {
    // Reversed, the offsets push the edges outwards by the margin instead of inwards.
    const float sign = reverse ? -1 : 1;
    Owner().EnsureRect().SetOffsets(QelUILib::MinUIOffset() * sign, QelUILib::MaxUIOffset() * sign);
}

void CameraOrthoSizeCtrl::OnCreate() {
    // A camera of the first scene may be created before the loader has classed the screen.
    QelUILib::GetMyLerpResolution();
    if (QelUILib::IsIphoneX() || (forceCameraUpdate && QelUILib::ScreenAspectRatio == QelUILib::ARRange::MORE_IPHONE))
        UpdateOrthoSize();
}

void CameraOrthoSizeCtrl::UpdateOrthoSize() {
    if (useMainCamera)
        camera = Camera::Main();
    // Keeps the visible world width: a base of 4, meant for 16:9, becomes 4.5 at a ratio of 2.
    camera->orthographicSize = QelUILib::ScreenRatio() * baseOrthoSize / QelUILib::IPHONE_RES;
}

void DeviceSpecificScale::OnEnable() {
    // 1 at 4:3 and 0.75 at 16:9.
    const float scale = QelUILib::IPAD_RES / QelUILib::ScreenRatio();
    Owner().SetLocalScale({scale, scale, 1});
}

// The parent's width is followed every frame: a page's rectangle is laid out after the page's components start.
void FitColumnToWidth::Fit() {
    const auto parent = Owner().Parent();
    if (!parent || !parent->Rect() || !Owner().Rect() || width <= 0)
        return;
    const float room = parent->Rect()->Size().x;
    // Only enlarges: a room of 1200 for a column of 1000 gives 1.2, while a narrower room gives 1.
    const float scale = std::max(1.f, room / width);
    if (Owner().LocalScale().x == scale)
        return;
    Owner().SetLocalScale({scale, scale, 1});
    // For a rectangle stretched over its parent: 1200 / 1.2 - 1200 = -200 makes it 1000 wide,
    // which the scale draws as 1200.
    Owner().Rect()->SetSizeDelta({room / scale - room, Owner().Rect()->SizeDelta().y});
}

void FitToRoom::OnEnable() {
    home = Owner().LocalPosition();
    // No real size is -1, so the next frame measures and fits.
    fittedSize = fittedRoom = Vec2(-1);
    moved = false;
}

Rect FitToRoom::Figure() {
    complete = true;
    Rect shown = Owner().EnsureRect().LocalRect();
    const auto include = [&shown](const SceneObject& part, const Rect& own) {
        const Vec3 at = part.LocalPosition(), scale = part.LocalScale();
        // A negative scale swaps the corners, hence the minimum and maximum below. Rotation is not
        // considered.
        const Vec2 a = Vec2(at) + own.Min() * Vec2(scale), b = Vec2(at) + own.Max() * Vec2(scale);
        shown = Rect::FromCorners(glm::min(shown.Min(), glm::min(a, b)), glm::max(shown.Max(), glm::max(a, b)));
    };
    // A copy from before any child widens `shown`, so the backdrop test does not depend on the
    // order of the children.
    const Rect frame = shown;
    // A layer spread past the frame on every side, as the dark that a pop-up lifts a tile above, is the screen's
    // backdrop and not the panel's figure: fitted, it would shrink the panel to a corner of its room.
    const auto isBackdrop = [&frame](const SceneObject& part, const Rect& own) {
        const Vec2 at(part.LocalPosition()), scale(part.LocalScale());
        const Vec2 low = at + glm::min(own.Min() * scale, own.Max() * scale),
                   high = at + glm::max(own.Min() * scale, own.Max() * scale);
        return glm::all(glm::lessThan(low, frame.Min())) && glm::all(glm::greaterThan(high, frame.Max()));
    };
    for (const Ref<SceneObject>& part : Owner().Children()) {
        if (!part->IsActiveSelf())
            continue;
        // A part without extent would otherwise still draw the figure out to its position.
        if (part->Rect() && part->Rect()->Size().x > 0 && part->Rect()->Size().y > 0 &&
            !isBackdrop(*part, part->Rect()->LocalRect()))
            include(*part, part->Rect()->LocalRect());
        if (const auto skeleton = part->GetComponent<Skeleton>(); skeleton && skeleton->IsEnabled()) {
            const Rect pose = skeleton->MotionBounds();
            if (pose.width > 0)
                include(*part, pose);
            else
                complete = false;
        }
    }
    return shown;
}

void FitToRoom::OnFrame() {
    const auto parent = Owner().Parent();
    if (!parent || !parent->Rect() || !Owner().Rect())
        return;
    const Vec2 size = Owner().Rect()->Size();
    const Rect room = parent->Rect()->LocalRect();
    if (size == fittedSize && room.Size() == fittedRoom)
        return;
    // The figure is measured once for each size of panel, with the room its animation takes, so that the animation
    // does not rock the scale.
    if (size != fittedSize)
        figure = Figure();
    // A figure that has no pose yet is measured again in the next frame.
    fittedSize = complete ? size : Vec2(-1);
    fittedRoom = room.Size();
    const Vec2 space = room.Size() - 2 * margin;
    if (figure.width <= 0 || figure.height <= 0 || space.x <= 0 || space.y <= 0)
        return;
    // Never above 1. A figure of 1200 by 1600 in a space of 900 by 1600 gives 0.75.
    const float scale = std::min({1.f, space.x / figure.width, space.y / figure.height});
    // Moved in from each side that it would reach past.
    const Vec2 low = room.Min() + margin, high = room.Max() - margin;
    // Reckoned from `home` and not from the present place, so that repeated fits do not add up.
    const Vec2 from = Vec2(home) + figure.Min() * scale, to = Vec2(home) + figure.Max() * scale;
    // The scaled figure is no larger than the space, so on each axis at most one term is not 0:
    // reaching down to -30 with a low of 20, it moves by 50.
    const Vec2 shift = glm::max(low - from, Vec2(0)) + glm::min(high - to, Vec2(0));
    // `moved` lets a panel that was shrunk or shifted go back once the room allows it; one that
    // has fitted from the start is not touched.
    if (scale == 1 && shift == Vec2(0) && !moved)
        return;
    moved = scale != 1 || shift != Vec2(0);
    Owner().SetLocalScale({scale, scale, Owner().LocalScale().z});
    Owner().SetLocalPosition(home + Vec3(shift, 0));
}

void GrowOnTallScreens::OnEnable() {
    constexpr float SIXTEEN_BY_NINE = 16.f / 9;
    const auto parent = Owner().Parent();
    const auto rect = Owner().Rect();
    // `applied` is set only when the rectangles exist, so an enable without them does not use up
    // the single run; a second run would add the extra again.
    if (!parent || !parent->Rect() || !rect || std::exchange(applied, true))
        return;
    const Vec2 room = parent->Rect()->Size();
    // The height beyond 16:9: a room of 1080 by 2400 gives 2400 - 1920 = 480, and a shorter one
    // gives 0.
    const float extra = std::max(0.f, room.y - room.x * SIXTEEN_BY_NINE);
    rect->SetSizeDelta(rect->SizeDelta() + Vec2(0, grow * extra));
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, rise * extra));
}

void SetSquirrelPositionOffset::OnEnable() {
    Vec3 position = Owner().LocalPosition();
    // A ratio of 1.5 is halfway between 4:3 and 5:3.
    position.y = Lerp(IPAD_DES, IPHONE_DES, InverseLerp(QelUILib::IPAD_RES, FIVE_BY_THREE, QelUILib::ScreenRatio()));
    Owner().SetLocalPosition(position);
}

void MyCamVisibility::OnStart() {
    first = true;
    QelTween::Instance()->DelayFrame([self = Ref(this)] {
        if (self)
            self->Check();
    });
}

void MyCamVisibility::Check() {
    if (const auto camera = Camera::Main()) {
        // Only the height counts, with 0 at the lower edge of the view and 1 at the upper, so the
        // range runs from 1.5 heights below to one above.
        const float y = camera->WorldToViewportPoint(Owner().Position()).y;
        ShowMe(y > VISIBLE_FROM && y < VISIBLE_TO);
    }
}

void MyCamVisibility::ShowMe(bool show) {
    // The first result is reported even if it equals the stored value, so that listeners learn the
    // initial state.
    if (!std::exchange(first, false) && show == isVisbile)
        return;
    isVisbile = show;
    VisibilityChanged.Raise();
}

Vec2 CanvasWorldUtility::WorldToCanvasPoint(Vec3 worldPosition, const CanvasScaler& canvasScaler,
                                            const Camera& camera) {
    return Vec2(worldPosition) * canvasScaler.referenceResolution / (2 * camera.orthographicSize);
}

Vec3 CanvasWorldUtility::CanvasToWorldPoint(Vec2 screenPoint, const CanvasScaler& canvasScaler, const Camera& camera) {
    // The reverse of `WorldToCanvasPoint`, so the two must change together; z, which is lost
    // there, is taken from the camera.
    return {screenPoint * (2 * camera.orthographicSize) / canvasScaler.referenceResolution,
            camera.Owner().Position().z};
}

} // namespace zorbel
