#include "platform/render/Texture.h"

#include "platform/core/Log.h"
#include "platform/render/TextureData.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace zorbel {

std::vector<std::uint8_t> TextureData::ReadPage() const {
    std::vector<std::uint8_t> page(RowBytes() * height);
    ReadPage(height, [&](int firstRow, int rows, const std::uint8_t* pixels) {
        std::copy_n(pixels, RowBytes() * rows, &page[RowBytes() * firstRow]);
    });
    return page;
}

void TextureData::ReadPage(int rowsAtATime,
                           const std::function<void(int firstRow, int rows, const std::uint8_t* pixels)>& take) const {
    std::ostringstream packed;
    packed << std::ifstream(pageFile, std::ios::binary).rdbuf();
    const std::string_view file = packed.view();
    const std::unique_ptr<ZSTD_DCtx, std::size_t (*)(ZSTD_DCtx*)> unpacker(ZSTD_createDCtx(), &ZSTD_freeDCtx);
    ZSTD_inBuffer in{file.data(), file.size(), 0};
    std::vector<std::uint8_t> strip(RowBytes() * std::clamp(rowsAtATime, 1, std::max(height, 1)));
    const int stripRows = static_cast<int>(strip.size() / RowBytes());
    // What is left of the frame: 0 once it has ended, as it must with the last row and not before.
    std::size_t left = 1;
    const auto unpack = [&](ZSTD_outBuffer& out) {
        while (out.pos < out.size && left != 0) {
            const std::size_t before = in.pos + out.pos;
            left = ZSTD_decompressStream(unpacker.get(), &out, &in);
            if (ZSTD_isError(left) || in.pos + out.pos == before)
                return false;
        }
        return out.pos == out.size;
    };
    bool whole = true;
    for (int row = 0; row < height && whole; row += stripRows) {
        const int rows = std::min(height - row, stripRows);
        ZSTD_outBuffer out{strip.data(), RowBytes() * rows, 0};
        whole = unpack(out);
        if (whole && row + rows == height) {
            // The frame may still hold its end, but no more pixels.
            std::uint8_t more = 0;
            ZSTD_outBuffer beyond{&more, 1, 0};
            whole = !unpack(beyond) && left == 0 && in.pos == in.size;
        }
        if (whole)
            take(row, rows, strip.data());
    }
    if (whole)
        return;
    Log::Error("The atlas page {} is missing or damaged", pageFile.string());
    std::ranges::fill(strip, 0);
    for (int row = 0; row < height; row += stripRows)
        take(row, std::min(height - row, stripRows), strip.data());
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
