#pragma once

#include "platform/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace zorbel {

/// What a `Texture` refers to. An atlas page keeps no pixels in memory: it is read from its file whenever the device
/// needs it. Any other texture keeps them, and notes which rows the device has not seen yet.
struct TextureData {
    int width = 0;
    int height = 0;
    Texture::Format format = Texture::Format::Rgba;
    std::filesystem::path pageFile;
    std::vector<std::uint8_t> pixels;
    int firstChangedRow = 0;
    int endOfChangedRows = 0;
    /// Whether the device keeps smaller copies, for drawing it shrunk. Not for textures that change.
    bool mipmapped = false;

    bool IsPage() const { return !pageFile.empty(); }
    int BytesPerPixel() const { return format == Texture::Format::Rgba ? 4 : 1; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(width) * BytesPerPixel(); }
    /// Transparent, after an error in the log, when the file is missing or damaged.
    std::vector<std::uint8_t> ReadPage() const;
    /// Hands out the page's pixels a strip of at most `rowsAtATime` rows at a time, from the top. When the file turns
    /// out to be missing or damaged, it logs an error and then hands out the whole page again, transparent.
    void ReadPage(int rowsAtATime,
                  const std::function<void(int firstRow, int rows, const std::uint8_t* pixels)>& take) const;
};

} // namespace zorbel
