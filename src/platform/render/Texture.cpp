/*
 * Holds the pixels of textures in memory, and unpacks those of atlas pages from their files.
 * Update writes into a texture and widens the span of rows the device has yet to see, while
 * PageReader goes through a page strip by strip from the top. ToBitmap takes either source. Colour
 * is stored multiplied by alpha and divided by it again on the way out.
 */
#include "platform/render/Texture.h"

#include "platform/core/Log.h"
#include "platform/render/TextureData.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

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
    PageReader reader(*this, rowsAtATime);
    while (reader.Next(take)) {
    }
}

// Members are set up in the order of their declaration, so the strip can use the row bytes, and
// the row count can be taken from the strip. A height of 1000 read 300 rows at a time gives strips
// of 300, 300, 300 and 100 rows.
PageReader::PageReader(const TextureData& page, int rowsAtATime, int rowsWanted,
                       std::function<bool(int firstRow)> isWanted)
    : file(page.pageFile), height(page.height),
      rowsWanted(rowsWanted < 0 ? page.height : std::min(rowsWanted, page.height)), rowBytes(page.RowBytes()),
      isWanted(std::move(isWanted)), unpacker(ZSTD_createDCtx(), &ZSTD_freeDCtx),
      strip(rowBytes * std::clamp(rowsAtATime, 1, std::max(height, 1))),
      stripRows(static_cast<int>(strip.size() / std::max<std::size_t>(rowBytes, 1))) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (in) {
        // The file was opened at its end, so the position is its size. A missing file leaves
        // nothing packed, which Next reports as damage at its first strip.
        packed.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
        in.seekg(0);
        in.read(packed.data(), static_cast<std::streamsize>(packed.size()));
        packed.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    }
    if (!FindStripFrames())
        stripFrames.clear();
}

PageReader::~PageReader() = default;

// Walks from frame to frame without unpacking. A frame counts only if its recorded size is that of
// the strip in its place, so a tall page packed 256 rows to a frame but read 128 at a time fails
// here and is streamed instead.
bool PageReader::FindStripFrames() {
    std::size_t at = 0;
    for (int first = 0; first < height; first += stripRows) {
        const std::size_t size = ZSTD_findFrameCompressedSize(packed.data() + at, packed.size() - at);
        if (ZSTD_isError(size) || ZSTD_getFrameContentSize(packed.data() + at, size) !=
                                      rowBytes * static_cast<std::size_t>(std::min(stripRows, height - first)))
            return false;
        stripFrames.push_back(at);
        at += size;
    }
    stripFrames.push_back(at);
    return at == packed.size();
}

bool PageReader::Unpack(void* out, std::size_t size) {
    ZSTD_inBuffer in{packed.data(), packed.size(), packedRead};
    ZSTD_outBuffer to{out, size, 0};
    // One frame after another, should the file hold several.
    while (to.pos < to.size && (left != 0 || in.pos < in.size)) {
        // A round that neither takes input nor gives output would repeat for ever, as when the
        // file ends inside a frame.
        const std::size_t before = in.pos + to.pos;
        left = ZSTD_decompressStream(unpacker.get(), &to, &in);
        if (ZSTD_isError(left) || in.pos + to.pos == before)
            break;
    }
    packedRead = in.pos;
    return !ZSTD_isError(left) && to.pos == to.size;
}

bool PageReader::Next(const Take& take) {
    if (IsDone())
        return false;
    const int rows = std::min(rowsWanted - row, stripRows);
    const bool wanted = !isWanted || isWanted(row);
    if (!isDamaged) {
        const std::size_t bytes = rowBytes * rows;
        bool whole = true;
        // These frames stand alone, so a strip not wanted costs nothing; a streamed one must be
        // unpacked to reach those after it.
        if (!stripFrames.empty()) {
            if (wanted) {
                const auto strip = static_cast<std::size_t>(row / stripRows);
                whole = ZSTD_decompressDCtx(unpacker.get(), this->strip.data(), bytes, &packed[stripFrames[strip]],
                                            stripFrames[strip + 1] - stripFrames[strip]) == bytes;
            }
        } else {
            whole = Unpack(strip.data(), bytes);
            if (whole && row + rows == height) {
                // The frame may still hold its end, but no more pixels.
                std::uint8_t more = 0;
                // Failing to get another byte is the good outcome here, and the frame must have
                // ended just where the file does.
                whole = !Unpack(&more, 1) && left == 0 && packedRead == packed.size();
            }
        }
        if (whole) {
            unpacked += wanted || stripFrames.empty() ? bytes : 0;
            if (wanted)
                take(row, rows, strip.data());
            row += rows;
            return true;
        }
        Log::Error("The atlas page {} is missing or damaged", file.string());
        isDamaged = true;
        // Strips handed out before the damage showed are handed out again as zeros, beginning
        // within this same call.
        row = 0;
        std::ranges::fill(strip, 0);
        packed = {};
        stripFrames.clear();
    }
    const int transparentRows = std::min(rowsWanted - row, stripRows);
    if (!isWanted || isWanted(row))
        take(row, transparentRows, strip.data());
    row += transparentRows;
    return true;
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
    // Adding 127 rounds to the nearest: 200 at alpha 128 is 25727 / 255, stored as 100.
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
    // Comparing with the room left beyond x and y, rather than adding, keeps large sizes from
    // overflowing.
    if (!data || data->IsPage() || x < 0 || y < 0 || width > data->width - x || height > data->height - y)
        throw std::out_of_range("The region is not in a texture that can be changed");
    const std::ptrdiff_t bytes = static_cast<std::ptrdiff_t>(width) * data->BytesPerPixel();
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + row * (stride != 0 ? stride : bytes), bytes,
                    &data->pixels[(y + row) * data->RowBytes() + x * data->BytesPerPixel()]);
    // Equal ends mean that no rows are waiting. With rows 10 to 20 waiting, changing 5 rows from
    // row 40 makes the span 10 to 45, untouched rows included.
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
    // This division rounds down, so 100 at alpha 128 comes back as 199. The cap is for a channel
    // greater than its alpha, and a pixel of alpha 0 is left as it is.
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4)
        if (const int alpha = bitmap.pixels[i + 3]; alpha != 0)
            for (std::size_t channel = i; channel < i + 3; ++channel)
                bitmap.pixels[channel] = static_cast<std::uint8_t>(std::min(255, bitmap.pixels[channel] * 255 / alpha));
    return bitmap;
}

} // namespace zorbel
