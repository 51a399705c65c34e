#pragma once

#include "platform/render/Bitmap.h"

#include <cstdint>
#include <memory>

namespace zorbel {

struct TextureData;

/// A shared handle to pixels that can be drawn; it may be empty. Textures are made and changed without a drawing
/// context and reach the graphics device when they are first drawn. Texture coordinate (0, 0) is the top left corner.
class Texture {
public:
    enum class Format {
        Rgba,  ///< Four bytes a pixel, premultiplied.
        Alpha, ///< One byte a pixel, drawn as white with that coverage (or distance, for text).
    };

    Texture() = default;
    explicit Texture(const Bitmap& bitmap);
    /// A transparent texture, to be filled by `Update`.
    Texture(int width, int height, Format format);
    explicit Texture(std::shared_ptr<TextureData> data) : data(std::move(data)) {}

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Texture&) const = default;

    int Width() const;
    int Height() const;

    /// Replaces a region with pixels in the texture's format, top row first. `stride` is the bytes from one row of
    /// `pixels` to the next; 0 means tightly packed.
    void Update(int x, int y, int width, int height, const std::uint8_t* pixels, int stride = 0);
    Bitmap ToBitmap() const;

    const std::shared_ptr<TextureData>& Data() const { return data; }

private:
    std::shared_ptr<TextureData> data;
};

} // namespace zorbel
