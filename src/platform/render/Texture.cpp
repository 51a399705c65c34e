#include "platform/render/Texture.h"

#include "platform/core/Log.h"
#include "platform/render/TextureData.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorbel {

std::vector<std::uint8_t> TextureData::ReadPage() const {
    std::ostringstream packed;
    packed << std::ifstream(pageFile, std::ios::binary).rdbuf();
    std::vector<std::uint8_t> page(RowBytes() * height);
    if (ZSTD_decompress(page.data(), page.size(), packed.view().data(), packed.view().size()) != page.size()) {
        Log::Error("The atlas page {} is missing or damaged", pageFile.string());
        std::ranges::fill(page, 0);
    }
    return page;
}

Texture::Texture(int width, int height, Format format) : data(std::make_shared<TextureData>()) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A texture needs at least one pixel");
    data->width = width;
    data->height = height;
    data->format = format;
    data->pixels.resize(data->RowBytes() * height);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height, Format::Rgba) {
    if (bitmap.pixels.size() != data->pixels.size())
        throw std::invalid_argument("The bitmap's pixels do not match its size");
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        const std::uint8_t alpha = data->pixels[i + 3] = bitmap.pixels[i + 3];
        for (std::size_t channel = i; channel < i + 3; ++channel)
            data->pixels[channel] = static_cast<std::uint8_t>((bitmap.pixels[channel] * alpha + 127) / 255);
    }
    data->mipmapped = true;
}

int Texture::Width() const {
    return data ? data->width : 0;
}

int Texture::Height() const {
    return data ? data->height : 0;
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels, int stride) {
    if (width <= 0 || height <= 0)
        return;
    if (!data || data->IsPage() || x < 0 || y < 0 || width > data->width - x || height > data->height - y)
        throw std::out_of_range("The region is not in a texture that can be changed");
    const std::ptrdiff_t bytes = static_cast<std::ptrdiff_t>(width) * data->BytesPerPixel();
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + row * (stride != 0 ? stride : bytes), bytes,
                    &data->pixels[(y + row) * data->RowBytes() + x * data->BytesPerPixel()]);
    const bool unchanged = data->firstChangedRow == data->endOfChangedRows;
    data->firstChangedRow = unchanged ? y : std::min(data->firstChangedRow, y);
    data->endOfChangedRows = std::max(data->endOfChangedRows, y + height);
}

Bitmap Texture::ToBitmap() const {
    if (!data)
        return {};
    std::vector<std::uint8_t> pixels = data->IsPage() ? data->ReadPage() : data->pixels;
    if (data->format == Format::Alpha) {
        Bitmap bitmap = Bitmap::Filled(data->width, data->height, {1, 1, 1, 1});
        for (std::size_t i = 0; i < pixels.size(); ++i)
            bitmap.pixels[i * 4 + 3] = pixels[i];
        return bitmap;
    }
    Bitmap bitmap{data->width, data->height, std::move(pixels)};
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4)
        if (const int alpha = bitmap.pixels[i + 3]; alpha != 0)
            for (std::size_t channel = i; channel < i + 3; ++channel)
                bitmap.pixels[channel] = static_cast<std::uint8_t>(std::min(255, bitmap.pixels[channel] * 255 / alpha));
    return bitmap;
}

} // namespace zorbel
