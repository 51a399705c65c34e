#pragma once

#include "platform/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ZSTD_DCtx_s;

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

/// Reads an atlas page's pixels a strip of rows at a time, from the top, so that the work of unpacking a page may be
/// spread over several frames. It holds the packed file and one strip. A page packed a strip to a frame, as the build
/// packs them, has the strips not wanted passed over unread; one packed in one frame is unpacked up to the last wanted.
class PageReader {
public:
    using Take = std::function<void(int firstRow, int rows, const std::uint8_t* pixels)>;

    /// Reads the first `rowsWanted` rows, or all of them, and of those the strips for whose first row `isWanted`
    /// answers true, or all of them.
    PageReader(const TextureData& page, int rowsAtATime, int rowsWanted = -1,
               std::function<bool(int firstRow)> isWanted = {});
    PageReader(const PageReader&) = delete;
    ~PageReader();

    /// Hands the next strip wanted to `take`, or passes over one not wanted, and answers false once there is none.
    /// When the file turns out to be missing or damaged, it logs an error and then hands out the rows wanted again,
    /// transparent, from the top; a file cut short after them passes for whole.
    bool Next(const Take& take);
    /// Whether all the rows wanted have been handed out.
    bool IsDone() const { return row >= rowsWanted; }
    /// The bytes of pixels unpacked so far: the work done.
    std::size_t BytesUnpacked() const { return unpacked; }

private:
    /// Unpacks until `out` is full; false if the file ends or fails first.
    bool Unpack(void* out, std::size_t size);
    /// Whether the file holds one frame for each strip, each of a strip's bytes, and where they begin.
    bool FindStripFrames();

    std::filesystem::path file;
    int height, rowsWanted;
    std::size_t rowBytes;
    std::function<bool(int)> isWanted;
    std::string packed;
    std::size_t packedRead = 0;
    std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> unpacker;
    std::vector<std::uint8_t> strip;
    int stripRows;
    /// Where each strip's frame begins, and where the last ends; empty for a page in one frame.
    std::vector<std::size_t> stripFrames;
    int row = 0;
    std::size_t unpacked = 0;
    /// What is left of the frame being unpacked: 0 once it has ended, as the last must with the last row.
    std::size_t left = 1;
    bool isDamaged = false;
};

} // namespace zorbel
