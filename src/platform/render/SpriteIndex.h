#pragma once

#include "platform/render/Sprite.h"

#include <filesystem>
#include <map>

namespace zorbel {

/// Every sprite of the built content, by name, read once from `art/sprites.index`. That file has lines of
/// tab-separated fields; a sprite lies on the page named last above it:
///
///     atlas   name  hash of its sources
///     page    file  width  height
///     sprite  name  source  x y width height (pixels)  width height (art units)  pivot x y  left top right bottom
class SpriteIndex {
public:
    static const std::map<std::string, Sprite, std::less<>>& Sprites();

private:
    class Line;

    explicit SpriteIndex(const std::filesystem::path& file);
    void AddSprite(Line& line, const Texture& page);

    std::map<std::string, Sprite, std::less<>> sprites;
};

} // namespace zorbel
