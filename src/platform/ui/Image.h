#pragma once

#include "platform/core/Enum.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace zorbel {

/// `Auto` is `Sliced` for a sprite with borders and `Simple` for any other.
ENUM(ImageType, Auto, Simple, Sliced, Tiled, Filled);
ENUM(FillMethod, Horizontal, Vertical, Radial);
/// A horizontal fill starts at the left unless this is `Right`; a vertical one at the bottom unless it is `Top`.
ENUM(FillOrigin, Default, Left, Right, Bottom, Top);

/// A sprite stretched over its object's rectangle, or plain colour when there is no sprite.
class Image : public Graphic, public LayoutSource {
public:
    Sprite sprite;
    /// Shown in place of `sprite` while it is set.
    Sprite overrideSprite;
    ImageType type = ImageType::Auto;
    /// Keeps the sprite's shape, as large as fits.
    bool preserveAspect = false;
    /// Scales the borders of a sliced sprite and the tiles of a tiled one.
    float borderScale = 1;
    bool fillCenter = true;

    /// The share that a `Filled` image shows. A radial fill starts at the top by default.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Default;
    bool clockwise = true;
    FIELDS(sprite, overrideSprite, type, preserveAspect, borderScale, fillCenter, fillAmount, fillMethod, fillOrigin,
           clockwise)

    const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    /// Makes the object as large as the sprite was drawn.
    void SetNativeSize();
    /// The part of the object's rectangle that the sprite covers.
    Rect SpriteRect() const;

    void Draw(DrawList& list, const Mat4& matrix, Color tint) override;
    LayoutSize SizeAlong(int axis) override;

private:
    void DrawStraightFill(DrawList& list, const Mat4& matrix, Color tint) const;
    void DrawRadialFill(DrawList& list, const Mat4& matrix, Color tint) const;
};

/// A texture made at run time, such as a download or a video frame, stretched over its object's rectangle.
class RawImage : public Graphic {
public:
    Texture texture;
    /// The part shown, from (0, 0) at the texture's bottom left to (1, 1).
    Rect uvRect{0, 0, 1, 1};
    FIELDS(uvRect)

    void Draw(DrawList& list, const Mat4& matrix, Color tint) override;
};

} // namespace zorbel
