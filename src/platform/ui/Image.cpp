/*
 * Turns an image's settings into shapes on a draw list. `Draw` fits the sprite into the object's
 * rectangle, then chooses between stretching, slicing, tiling and the two kinds of partial fill.
 * The fills that build their own vertices take position and texture coordinates from one point of
 * the unit square, so they cut the sprite off instead of squeezing it.
 */
#include "platform/ui/Image.h"

#include "platform/render/DrawList.h"

namespace zorbel {

COMPONENT(Image);
COMPONENT(RawImage);

namespace {

constexpr float EIGHTH_TURN = PI / 4;

/// Where a ray from the middle of the unit square leaves it.
Vec2 EdgePoint(float angle) {
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // Dividing by the larger component puts the point on the square's edge: an angle of 0 gives
    // (1, 0.5), and an eighth of a turn gives the corner (1, 1).
    return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Left: return PI;
    case FillOrigin::Bottom: return -PI / 2;
    // `Default` lands here with `Top`.
    default: return PI / 2;
    }
}

/// `point` runs from (0, 0) to (1, 1) over both the rectangle and the sprite.
Vertex VertexAt(Vec2 point, const Rect& rect, const Sprite& sprite, Color color) {
    return {rect.Min() + point * rect.Size(), sprite.Uv(point), color};
}

} // namespace

void Image::SetNativeSize() {
    if (!ShownSprite())
        return;
    RectTransform& rect = Owner().EnsureRect();
    // The anchors are brought together first, so that the size set next is the whole size and not
    // an addition to the parent's.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(ShownSprite().Size());
}

Rect Image::SpriteRect() const {
    const Rect box = LocalRect();
    const Vec2 natural = ShownSprite().Size();
    if (!preserveAspect || natural.x <= 0 || natural.y <= 0 || box.width <= 0 || box.height <= 0)
        return box;
    // The smaller ratio is the one at which both sides fit: a 200 by 100 sprite in a 100 by 100
    // box is scaled by 0.5, to 100 by 50.
    const Vec2 size = natural * std::min(box.width / natural.x, box.height / natural.y);
    const Vec2 corner = box.Min() * size / box.Size(); // shrinks toward the pivot
    return Rect::FromCorners(corner, corner + size);
}

void Image::Draw(DrawList& list, const Mat4& matrix, Color tint) {
    const Sprite& shown = ShownSprite();
    const Rect rect = SpriteRect();
    if (rect.width <= 0 || rect.height <= 0)
        return;

    if (type == ImageType::Filled && fillMethod == FillMethod::Radial)
        DrawRadialFill(list, matrix, tint);
    else if (type == ImageType::Filled)
        DrawStraightFill(list, matrix, tint);
    else if (type == ImageType::Tiled)
        list.AddTiled(shown, rect, borderScale, matrix, tint, material);
    else if (type != ImageType::Simple && shown.HasBorder())
        list.AddSliced(shown, rect, borderScale, matrix, tint, material, fillCenter);
    else
        list.AddStretched(shown, rect, matrix, tint, material);
}

void Image::DrawStraightFill(DrawList& list, const Mat4& matrix, Color tint) const {
    const float amount = Clamp01(fillAmount);
    // Written as a negation so that a NaN draws nothing either.
    if (!(amount > 0))
        return;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromFarEnd = fillOrigin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
    Vec2 low(0), high(1);
    // An amount of 0.25 from the right spans 0.75 to 1; from the left, 0 to 0.25.
    low[axis] = fromFarEnd ? 1 - amount : 0;
    high[axis] = low[axis] + amount;

    const Sprite& shown = ShownSprite();
    const Rect rect = SpriteRect();
    if (shown.HasBorder()) {
        // A sprite with borders is sliced anew into the filled part, so both of its ends show at
        // any amount, while the quad below cuts the sprite off.
        const Rect part = Rect::FromCorners(rect.Min() + low * rect.Size(), rect.Min() + high * rect.Size());
        return list.AddSliced(shown, part, borderScale, matrix, tint, material, fillCenter);
    }
    const auto at = [&](float x, float y) { return VertexAt({x, y}, rect, shown, tint); };
    const Vertex quad[] = {at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)};
    list.AddQuads(shown.GetTexture(), quad, matrix, material);
}

void Image::DrawRadialFill(DrawList& list, const Mat4& matrix, Color tint) const {
    // The fan has a spoke at each eighth of a turn, because these meet the square's corners and
    // the middles of its sides; wider steps could cut a corner off. An amount of 0.3 is 2.4
    // eighths, with spokes at 0, 1, 2 and 2.4.
    const float eighths = Clamp01(fillAmount) * 8;
    if (!(eighths > 0))
        return;
    const Sprite& shown = ShownSprite();
    const Rect rect = SpriteRect();
    const float step = clockwise ? -EIGHTH_TURN : EIGHTH_TURN;

    std::vector<Vertex> fan{VertexAt(Vec2(0.5f), rect, shown, tint)};
    std::vector<std::uint16_t> indices;
    for (std::uint16_t spoke = 0; spoke <= CeilToInt(eighths); ++spoke) {
        const float angle = StartAngle(fillOrigin) + step * std::min<float>(spoke, eighths);
        fan.push_back(VertexAt(EdgePoint(angle), rect, shown, tint));
        // Vertex 0 is the middle, so this spoke is vertex `spoke + 1` and the one before it is
        // `spoke`.
        if (spoke > 0)
            indices.insert(indices.end(), {0, spoke, static_cast<std::uint16_t>(spoke + 1)});
    }
    list.AddTriangles(shown.GetTexture(), fan, indices, matrix, material);
}

LayoutSize Image::SizeAlong(int axis) {
    const Sprite& shown = ShownSprite();
    if (type == ImageType::Simple || !shown.HasBorder())
        return {.preferred = shown.Size()[axis]};
    // A frame asks only for its borders, so that it can hug what it holds.
    const SpriteBorder border = shown.Border();
    return {.preferred = borderScale * (axis == 0 ? border.left + border.right : border.top + border.bottom)};
}

void RawImage::Draw(DrawList& list, const Mat4& matrix, Color tint) {
    const Rect rect = LocalRect();
    const auto at = [&](Vec2 point) {
        const Vec2 uv = uvRect.Min() + point * uvRect.Size();
        // `uvRect` counts up from the texture's bottom, while vertices count down from its top.
        return Vertex{rect.Min() + point * rect.Size(), {uv.x, 1 - uv.y}, tint};
    };
    const Vertex quad[] = {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
    list.AddQuads(texture, quad, matrix, material);
}

} // namespace zorbel
