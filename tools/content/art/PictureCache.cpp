/*
 * Keeps drawn sprites on disk, so that a source whose key is unchanged need not be drawn again.
 * RasteriseCached looks for an entry named by the key; on a miss it calls Rasterise and stores the
 * pictures through Serialise and Compress. A hit renews the entry's modification time, which is
 * what PrunePictureCache judges age by.
 */
#include "PictureCache.h"

#include "Compression.h"
#include "content/common/ContentStep.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace zorbel::content {
namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset. The last resort is relative to the working
// directory.
fs::path CacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fs::path(cache) / "zorbel/art";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache/zorbel/art";
    return "art-cache";
}

// Written to disk byte for byte as it lies in memory, so a change here or in SpriteShape changes
// the format of the entries.
struct Header {
    SpriteShape shape;
    int width, height;
};

std::string Serialise(const std::vector<SpritePicture>& pictures) {
    std::string bytes;
    for (const SpritePicture& picture : pictures) {
        const Header header{picture.shape, picture.width, picture.height};
        // The newline ends the name, so a name must not contain one. The header's sizes tell how
        // many pixel bytes follow: 2 by 3 pixels take 24.
        bytes += picture.name + '\n';
        bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
        bytes.append(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * 4);
    }
    return bytes;
}

std::vector<SpritePicture> Deserialise(std::string bytes) {
    std::istringstream stream(std::move(bytes));
    std::vector<SpritePicture> pictures;
    Header header{};
    for (std::string name;
         std::getline(stream, name) && stream.read(reinterpret_cast<char*>(&header), sizeof header);) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(header.width) * header.height);
        stream.read(reinterpret_cast<char*>(pixels.data()), std::ssize(pixels) * 4);
        pictures.push_back({name, "", header.shape, header.width, header.height, std::move(pixels)});
    }
    return pictures;
}

} // namespace

std::vector<SpritePicture> RasteriseCached(const SpriteSource& source, const std::string& palette) {
    const fs::path entry = CacheFolder() / fmt::format("{:016x}", source.key);
    if (auto bytes = Decompress(fs::exists(entry) ? ReadFile(entry) : "")) {
        std::error_code ignored;
        // Failing to renew the time does not spoil the hit; the entry only looks older to the
        // pruning.
        fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);
        return Deserialise(std::move(*bytes));
    }
    std::vector<SpritePicture> pictures = Rasterise(source, palette);
    try {
        WriteFile(entry, Compress(Serialise(pictures)));
    } catch (const std::runtime_error&) {
        // A full or read-only cache only makes the next build slower.
    }
    return pictures;
}

void PrunePictureCache() {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::days(30);
    std::error_code ignored;
    // With the error code, a cache folder that does not exist gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(CacheFolder(), ignored))
        if (entry.last_write_time(ignored) < oldest)
            fs::remove(entry.path(), ignored);
}

} // namespace zorbel::content
