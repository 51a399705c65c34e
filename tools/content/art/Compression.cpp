/*
 * Wraps Zstandard's single-call functions for strings, either as one frame or as a row of frames
 * made by repeated calls to Compress.
 */
#include "Compression.h"

#include <zstd.h>

namespace zorbel::content {

std::string Compress(std::string_view bytes) {
    constexpr int FASTEST = 1;
    // The bound covers the worst case, so the output always fits; the string is then cut to the
    // size really written.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), FASTEST));
    return packed;
}

std::string CompressInFrames(std::string_view bytes, std::size_t frameBytes) {
    std::string packed;
    // Ten bytes in frames of four give 4, 4 and 2. `frameBytes` must be above zero for the loop to
    // advance.
    for (std::size_t at = 0; at < bytes.size(); at += frameBytes)
        packed += Compress(bytes.substr(at, frameBytes));
    return packed;
}

std::optional<std::string> Decompress(std::string_view bytes) {
    const auto size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN)
        return std::nullopt;
    std::string plain(size, '\0');
    if (ZSTD_decompress(plain.data(), plain.size(), bytes.data(), bytes.size()) != size)
        return std::nullopt;
    return plain;
}

} // namespace zorbel::content
