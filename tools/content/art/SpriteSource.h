#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zorbel::content {

/// A sprite's measures, in art units except for the pivot, which runs from 0 to 1 from the bottom left.
struct SpriteShape {
    float width = 0, height = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    std::array<float, 4> border{}; // Left, top, right, bottom.
};

/// A sprite turned into premultiplied RGBA pixels, the top row first.
struct SpritePicture {
    std::string name;
    std::string file;
    SpriteShape shape;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

/// One SVG file: a family of `<symbol>` sprites, or, when `flagName` is set, one flag.
struct SpriteSource {
    std::filesystem::path path;
    std::string text;
    std::string flagName;
    /// Changes whenever the pictures would.
    std::uint64_t key = 0;
};

/// Draws the file's sprites with the definitions of `palette` at hand. Throws an error that names file and sprite.
std::vector<SpritePicture> Rasterise(const SpriteSource& source, const std::string& palette);

} // namespace zorbel::content
