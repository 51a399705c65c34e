#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

#include <optional>

namespace zorbel {

class Camera;
class Image;
class RectTransform;
class SceneObject;

/// How the game fits screens from a 4:3 tablet to a tall phone, and some rectangle arithmetic. Ratios are height over
/// width.
class QelUILib {
public:
    MEMBER_ENUM(ARRange, LOWER_IPAD, IPAD_IPHONE, MORE_IPHONE);

    static constexpr float IPAD_RES = 1.333333f;
    static constexpr float IPHONE_RES = 1.777778f;
    static constexpr float EPSILION = 0.01f;
    /// In world units, below the map's lowest camera position.
    static constexpr float MAP_OFFSET = 0.8f;

    /// As `GetMyLerpResolution` last found it.
    static inline ARRange ScreenAspectRatio = ARRange::LOWER_IPAD;

    static float ScreenRatio();
    /// About 0 at 4:3 and about 1 at 16:9 or taller. It is worked out once, unless forced.
    static float GetMyLerpResolution(bool forceRefresh = false);
    static float LerpResolution(float tabletValue, float phoneValue);
    static bool IsTallerPhone();
    static bool IsIphoneX() { return false; }

    /// The corner offsets that keep a full-screen frame off the lower and upper edge of a tall phone.
    static Vec2 MinUIOffset();
    static Vec2 MaxUIOffset();
    /// How far the board is shifted on a tall phone, in world units.
    static float GAMEPLAY_ERRORY();

    static Color newColor(int red, int green, int blue) { return Color::FromBytes(red, green, blue); }
    static Sprite SpriteFromTexture2d(const Texture& texture);
    /// The rectangle is in pixels from the bottom left.
    static Sprite SpriteFromTexture2d(const Texture& texture, Rect rect);
    static Sprite GetImageSprite(const Image& image);

    /// In these two, x and y are those of the top left corner.
    static Rect GetWorldRect(const RectTransform& rect, bool invertY);
    static Rect GetScreenRect(const RectTransform& rect, bool invertY, const Camera* camera = nullptr);
    /// The part about the view axis of the rotation that looks at the target. It is not normalised.
    static Quat Get2DLookAt(const SceneObject& object, Vec3 target);

private:
    static inline std::optional<float> myLerp;
};

} // namespace zorbel
