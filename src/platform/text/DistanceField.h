#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorbel {

/// A picture of one byte a pixel, top row first.
struct GreyImage {
    GreyImage() = default;
    GreyImage(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    std::uint8_t& At(int x, int y) { return pixels[Index(x, y)]; }
    std::uint8_t At(int x, int y) const { return pixels[Index(x, y)]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

/// Turns an anti-aliased shape into its signed distance field, `reduction` times smaller and with a margin of `spread`
/// pixels (of the result) all round. The edge is at half the range; 0 is `spread` outside it and 255 as far inside.
GreyImage MakeDistanceField(const GreyImage& coverage, int reduction, int spread);

} // namespace zorbel
