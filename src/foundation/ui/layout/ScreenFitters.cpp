#include "foundation/ui/layout/ScreenFitters.h"

#include "foundation/ui/layout/QelUILib.h"
#include "foundation/ui/tweens/QelTween.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace zorbel {

COMPONENT(MultiResolution);
COMPONENT(ResolutionPositioner);
COMPONENT(iPhoneXContainer);
COMPONENT(FitColumnToWidth);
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
    const float percentScale = Screen::Size().x / (BASE_WIDTH / BASE_HEIGHT * Screen::Size().y);
    Owner().SetLocalScale(Owner().LocalScale() * Vec3(percentScale, 1, 1));
}

void ResolutionPositioner::OnEnable() {
    if (!element)
        element = Owner().EnsureRect();
    element->SetAnchoredPosition(Lerp(ipadPos, iphonePos, QelUILib::GetMyLerpResolution()));
}

void iPhoneXContainer::Refresh() {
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
    camera->orthographicSize = QelUILib::ScreenRatio() * baseOrthoSize / QelUILib::IPHONE_RES;
}

void DeviceSpecificScale::OnEnable() {
    const float scale = QelUILib::IPAD_RES / QelUILib::ScreenRatio();
    Owner().SetLocalScale({scale, scale, 1});
}

// The parent's width is followed every frame: a page's rectangle is laid out after the page's components start.
void FitColumnToWidth::OnFrame() {
    const auto parent = Owner().Parent();
    if (!parent || !parent->Rect() || !Owner().Rect() || width <= 0)
        return;
    const float room = parent->Rect()->Size().x;
    const float scale = std::max(1.f, room / width);
    if (Owner().LocalScale().x == scale)
        return;
    Owner().SetLocalScale({scale, scale, 1});
    Owner().Rect()->SetSizeDelta({room / scale - room, Owner().Rect()->SizeDelta().y});
}

void SetSquirrelPositionOffset::OnEnable() {
    Vec3 position = Owner().LocalPosition();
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
        const float y = camera->WorldToViewportPoint(Owner().Position()).y;
        ShowMe(y > VISIBLE_FROM && y < VISIBLE_TO);
    }
}

void MyCamVisibility::ShowMe(bool show) {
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
    return {screenPoint * (2 * camera.orthographicSize) / canvasScaler.referenceResolution,
            camera.Owner().Position().z};
}

} // namespace zorbel
