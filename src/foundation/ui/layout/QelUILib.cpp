/*
 * Turns the screen's height over width into layout values, and converts rectangles, textures and
 * directions. Two schemes stand side by side. `GetMyLerpResolution` limits the ratio to the span
 * from 4:3 to 16:9, makes a blend factor of it and keeps that, along with the class in
 * `ScreenAspectRatio`. The margins and the board shift come from a table for taller screens, by a
 * ratio read anew at each call.
 */
#include "foundation/ui/layout/QelUILib.h"

#include "foundation/QelLog.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"

namespace zorbel {

namespace {

constexpr float TALLER_PHONE_RATIO = 2;
constexpr float TEXTURE_PIXELS_PER_UNIT = 100;

/// The margins of the screens up to a ratio.
struct TallScreenBand {
    // The band includes this ratio itself.
    float upTo = 0;
    // Both margins are positive distances; `MaxUIOffset` turns `top` negative.
    float bottom = 0;
    float top = 0;
    float boardShift = 0;
};

TallScreenBand BandOfScreen() {
    constexpr float LOWEST_RATIO = 1.8f;
    constexpr TallScreenBand BANDS[] = {
        {1.9f, 10, 10, 0.044375f}, {2.0f, 25, 25, 0.1109375f}, {2.3f, 40, 40, 0.1775f}, {3.0f, 50, 40, 0.1775f}};
    const float ratio = QelUILib::ScreenRatio();
    // The bands ascend, so the first that reaches the ratio is the right one: 2.1 passes over 1.9
    // and 2.0 and takes 2.3, with margins of 40. Below 1.8 and above 3.0 all values are 0.
    for (const TallScreenBand& band : BANDS)
        if (ratio >= LOWEST_RATIO && ratio <= band.upTo)
            return band;
    return {};
}

Rect RectOfCorners(const std::array<Vec3, 4>& corners, bool invertY) {
    const auto& [lowerLeft, upperLeft, upperRight, lowerRight] = corners;
    const float width = lowerRight.x - lowerLeft.x;
    const float height = upperLeft.y - lowerLeft.y;
    // A mirrored rectangle is only logged; the size returned is still positive.
    if (width < 0 || height < 0)
        QelLog::Error("Width {} , height {} is invalid in QelUILib.getScreenRect", width, height);
    // Inverting counts y from the top of the screen: an upper edge at 1800 of 1920 gives 120.
    return {lowerLeft.x, invertY ? Screen::Size().y - upperLeft.y : upperLeft.y, std::abs(width), std::abs(height)};
}

} // namespace

float QelUILib::ScreenRatio() {
    return Screen::Size().y / Screen::Size().x;
}

float QelUILib::GetMyLerpResolution(bool forceRefresh) {
    if (myLerp && !forceRefresh)
        return *myLerp;
    float ratio = ScreenRatio();
    ScreenAspectRatio = ARRange::IPAD_IPHONE;
    // Within `EPSILION` of either end the ratio is not clamped, so 1.325 gives about -0.02 and
    // still counts as `IPAD_IPHONE`.
    if (ratio < IPAD_RES - EPSILION) {
        ScreenAspectRatio = ARRange::LOWER_IPAD;
        ratio = IPAD_RES;
    } else if (ratio > IPHONE_RES + EPSILION) {
        ScreenAspectRatio = ARRange::MORE_IPHONE;
        ratio = IPHONE_RES;
    }
    // A ratio of 1.5 gives 0.1667 / 0.4444, or 0.375.
    myLerp = (ratio - IPAD_RES) / (IPHONE_RES - IPAD_RES);
    return *myLerp;
}

float QelUILib::LerpResolution(float tabletValue, float phoneValue) {
    return Lerp(tabletValue, phoneValue, GetMyLerpResolution());
}

bool QelUILib::IsTallerPhone() {
    return ScreenRatio() >= TALLER_PHONE_RATIO;
}

Vec2 QelUILib::MinUIOffset() {
    return {0, BandOfScreen().bottom};
}

Vec2 QelUILib::MaxUIOffset() {
    return {0, -BandOfScreen().top};
}

float QelUILib::GAMEPLAY_ERRORY() {
    return BandOfScreen().boardShift;
}

Sprite QelUILib::SpriteFromTexture2d(const Texture& texture) {
    if (!texture)
        return {};
    return Sprite::FromRegion(texture, Rect::FromCorners({0, 0}, {texture.Width(), texture.Height()}),
                              TEXTURE_PIXELS_PER_UNIT);
}

Sprite QelUILib::SpriteFromTexture2d(const Texture& texture, Rect rect) {
    QelLog::Info("image.size={} , {}", texture.Width(), texture.Height());
    QelLog::Info("Rect.size=(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width,
                 rect.height);
    return Sprite::FromRegion(texture, rect, TEXTURE_PIXELS_PER_UNIT);
}

Sprite QelUILib::GetImageSprite(const Image& image) {
    return image.ShownSprite();
}

Rect QelUILib::GetWorldRect(const RectTransform& rect, bool invertY) {
    return RectOfCorners(rect.WorldCorners(), invertY);
}

Rect QelUILib::GetScreenRect(const RectTransform& rect, bool invertY, const Camera* camera) {
    const Ref<const Camera> viewer = camera ? camera : Camera::Main().Get();
    auto corners = rect.WorldCorners();
    for (Vec3& corner : corners)
        corner = viewer->WorldToScreenPoint(corner);
    return RectOfCorners(corners, invertY);
}

Quat QelUILib::Get2DLookAt(const SceneObject& object, Vec3 target) {
    const Vec3 forward = Normalized(target - object.Position());
    // The target is at the object itself, so there is no direction.
    if (forward == Vec3(0))
        return NoRotation();
    // Zero when the target lies straight along the object's up axis; no frame can be built then,
    // and the shortest turn from +z is used instead.
    const Vec3 right = Normalized(glm::cross(object.Up(), forward));
    const Quat look = right == Vec3(0) ? Quat(Vec3(0, 0, 1), forward)
                                       : glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
    return {look.w, 0, 0, look.z};
}

} // namespace zorbel
