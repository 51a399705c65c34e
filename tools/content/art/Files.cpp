/*
 * Reads and writes whole files and packs strings with Zstandard. A failed read or unpacking comes
 * back as an empty optional, while a failed write throws.
 */
#include "Files.h"

#include <fmt/format.h>
#include <unistd.h>
#include <zstd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorbel {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The thread's id keeps simultaneous writers of one path on separate drafts. The draft lies
    // beside its target, so the rename stays within one folder.
    const std::string draft = fmt::format("{}.{}", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Buffered bytes may only reach the disk on closing, so the stream is checked after it; a full
    // disk would otherwise go unnoticed and the rename would publish a short file.
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("{}: error: cannot be written", path.string()));
    std::filesystem::rename(draft, path);
}

std::string Compress(std::string_view bytes) {
    constexpr int FASTEST = 1;
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), FASTEST));
    return packed;
}

std::optional<std::string> Decompress(std::string_view bytes) {
    const auto size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN)
        return std::nullopt;
    std::string plain(size, '\0');
    // An error code from Zstandard differs from the expected size too, so one comparison catches
    // both damage and short output.
    if (ZSTD_decompress(plain.data(), plain.size(), bytes.data(), bytes.size()) != size)
        return std::nullopt;
    return plain;
}

} // namespace zorbel
