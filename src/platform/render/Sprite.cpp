/*
 * Makes sprites from textures or finds them by name in `SpriteIndex`, and turns them into bounds,
 * pixels and saved values. A sprite's `Info` is filled in completely before it is stored in
 * `info`; without a texture the sprite stays empty. `Find` answers an unknown name with an empty
 * sprite, while `Get` throws, as does reading a saved name that is unknown.
 */
#include "platform/render/Sprite.h"

#include "platform/render/SpriteIndex.h"

#include <fmt/format.h>

namespace zorbel {

const Sprite::Info Sprite::NONE;

Sprite::Sprite(const Texture& texture, Vec2 pivot) {
    if (!texture)
        return;
    auto whole = std::make_shared<Info>();
    whole->texture = texture;
    whole->size = Vec2(texture.Width(), texture.Height());
    whole->pivot = pivot;
    info = std::move(whole);
}

Sprite Sprite::FromRegion(const Texture& texture, Rect pixels, float pixelsPerUnit) {
    if (!texture)
        return {};
    const Vec2 whole(texture.Width(), texture.Height());
    auto region = std::make_shared<Info>();
    region->texture = texture;
    // At 100 pixels per unit, 50 pixels span half a world unit.
    region->size = pixels.Size() * (ART_UNITS_PER_WORLD_UNIT / pixelsPerUnit);
    // Has to come before the extent shrinks, since `pixels` is measured against the whole texture:
    // a region that starts a quarter across moves the origin by a quarter of the full extent.
    region->uvOrigin += region->uvExtent * pixels.Min() / whole;
    region->uvExtent *= pixels.Size() / whole;
    Sprite sprite;
    sprite.info = std::move(region);
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    const auto& sprites = SpriteIndex::Sprites();
    const auto found = sprites.find(name);
    return found != sprites.end() ? found->second : Sprite();
}

Sprite Sprite::Get(std::string_view name) {
    Sprite sprite = Find(name);
    if (!sprite)
        throw DataError(fmt::format("there is no sprite \"{}\"", name));
    return sprite;
}

std::vector<Sprite> Sprite::FindAll(std::string_view prefix) {
    const auto& sprites = SpriteIndex::Sprites();
    std::vector<Sprite> found;
    // The names are in order, so those sharing a prefix stand together; an empty prefix finds them
    // all.
    for (auto it = sprites.lower_bound(prefix); it != sprites.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->second);
    return found;
}

Rect Sprite::Bounds() const {
    const Vec2 size = WorldSize();
    return {-Pivot().x * size.x, -Pivot().y * size.y, size.x, size.y};
}

Bitmap Sprite::ToBitmap() const {
    const Bitmap page = GetTexture().ToBitmap();
    const Vec2 pageSize(page.width, page.height);
    // Rounded, because cutting off a product such as 63.999 would shift the corner by a pixel.
    const Vec2i topLeft = glm::round(Uv({0, 1}) * pageSize);
    const Vec2i size = Vec2i(glm::round(Uv({1, 0}) * pageSize)) - topLeft;
    Bitmap picture{size.x, size.y, {}};
    // Has to come before `reserve`, where a negative side would turn into a huge count.
    if (size.x <= 0 || size.y <= 0)
        return {};
    picture.pixels.reserve(static_cast<std::size_t>(size.x) * size.y * 4);
    for (int row = topLeft.y; row < topLeft.y + size.y; ++row) {
        const auto start = page.pixels.begin() + (static_cast<std::ptrdiff_t>(row) * page.width + topLeft.x) * 4;
        picture.pixels.insert(picture.pixels.end(), start, start + static_cast<std::ptrdiff_t>(size.x) * 4);
    }
    return picture;
}

bool Sprite::HasBorder() const {
    const SpriteBorder border = Border();
    return border.left > 0 || border.top > 0 || border.right > 0 || border.bottom > 0;
}

Sprite Codec<Sprite>::Read(const Value& value) {
    std::string name;
    if (!value.IsNull())
        FromValue(value, name);
    return name.empty() ? Sprite() : Sprite::Get(name);
}

// An empty sprite becomes null, which `Read` turns back into an empty one.
Value Codec<Sprite>::Write(const Sprite& sprite) {
    return sprite ? Value(sprite.Name()) : Value();
}

} // namespace zorbel
