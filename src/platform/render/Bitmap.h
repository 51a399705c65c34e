#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha; not premultiplied), the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Filled(int width, int height, Color color);
    /// Reads the bytes of a PNG or JPEG file. None when they are neither, or describe an absurdly large picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;

    /// `y` counts down from the top row.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
};

} // namespace zorbel
