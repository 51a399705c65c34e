#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// Art is drawn in the units of the 1080x1920 interface; this many of them make one world unit.
inline constexpr float ART_UNITS_PER_WORLD_UNIT = 240;

/// The edges of a nine-slice sprite that keep their size when it is stretched, in art units.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A cheap handle to a named picture in an atlas, or to a whole texture; it may be empty, and then has no name and no
/// size. Finding a sprite reads only the index: its atlas page is loaded when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    /// The whole of a texture, one art unit to a pixel. Empty if the texture is.
    explicit Sprite(const Texture& texture, Vec2 pivot = {0.5f, 0.5f});

    /// A part of a texture, in pixels from its bottom left, of which `pixelsPerUnit` make a world unit.
    static Sprite FromRegion(const Texture& texture, Rect pixels, float pixelsPerUnit);
    /// Empty when there is no sprite of that name.
    static Sprite Find(std::string_view name);
    /// Throws `DataError` when there is no sprite of that name.
    static Sprite Get(std::string_view name);
    /// The sprites whose names start with `prefix`, ordered by name.
    static std::vector<Sprite> FindAll(std::string_view prefix);

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Details().name; }
    /// In art units.
    Vec2 Size() const { return Details().size; }
    Vec2 WorldSize() const { return Size() / ART_UNITS_PER_WORLD_UNIT; }
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const { return Details().pivot; }
    /// The rectangle it covers around its pivot, in world units.
    Rect Bounds() const;
    SpriteBorder Border() const { return Details().border; }
    bool HasBorder() const;

    const Texture& GetTexture() const { return Details().texture; }
    /// Its pixels, read from its atlas page; empty for the empty sprite.
    Bitmap ToBitmap() const;
    /// The texture coordinate of a point given from (0, 0) at the sprite's bottom left to (1, 1) at its top right.
    Vec2 Uv(Vec2 point) const { return Details().uvOrigin + point * Details().uvExtent; }

private:
    friend class SpriteIndex;

    struct Info {
        std::string name;
        Texture texture;
        Vec2 size{0, 0};
        Vec2 pivot{0.5f, 0.5f};
        SpriteBorder border;
        Vec2 uvOrigin{0, 1};
        Vec2 uvExtent{1, -1};
    };
    static const Info NONE;

    const Info& Details() const { return info ? *info : NONE; }

    std::shared_ptr<const Info> info;
};

/// A sprite is written as its name; null or an empty text is the empty sprite.
template <>
struct Codec<Sprite> {
    static Sprite Read(const Value& value);
    static Value Write(const Sprite& sprite);
};

} // namespace zorbel
