/*
 * Holds pixels as packed rows of bytes and converts them to and from image files in memory through
 * stb. `Filled` and `Decode` size the array to width times height times four, and the pixel
 * accessors and `EncodePng` rely on that match.
 */
#include "platform/render/Bitmap.h"

#include "platform/render/PackedColor.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// A picture with a longer side fails to decode, which bounds the result at 8192 * 8192 * 4 bytes,
// or 256 MiB.
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zorbel {
namespace {

constexpr int CHANNELS = 4;

// Throws for a pixel outside, as a bad x would otherwise land in a neighbouring row. In a bitmap
// 10 wide, (3, 2) gives (2 * 10 + 3) * 4 = 92. The cast comes before the product so that it is not
// computed in `int`.
std::size_t Offset(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height)
        throw std::out_of_range("The pixel is outside the bitmap");
    return (static_cast<std::size_t>(y) * bitmap.width + x) * CHANNELS;
}

} // namespace

Bitmap Bitmap::Filled(int width, int height, Color color) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * CHANNELS)};
    const PackedColor packed = Pack(color);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += CHANNELS)
        std::ranges::copy(packed, &bitmap.pixels[i]);
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // stb takes the length as an `int`, so a longer input is refused before the cast.
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    Bitmap bitmap;
    // Asking for four channels makes stb add an opaque alpha to pictures that have none.
    stbi_uc* decoded =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &bitmap.width, &bitmap.height, nullptr, CHANNELS);
    if (!decoded)
        return std::nullopt;
    // The pixels are copied because stb's buffer has to go back through `stbi_image_free`.
    bitmap.pixels.assign(decoded, decoded + static_cast<std::size_t>(bitmap.width) * bitmap.height * CHANNELS);
    stbi_image_free(decoded);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    // An empty bitmap gives an empty string. The final 0 tells stb that the rows follow each other
    // without padding.
    if (!pixels.empty())
        stbi_write_png_to_func(append, &png, width, height, CHANNELS, pixels.data(), 0);
    return png;
}

Color Bitmap::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &pixels[Offset(*this, x, y)];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    std::ranges::copy(Pack(color), &pixels[Offset(*this, x, y)]);
}

} // namespace zorbel
