#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Texture.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace zorbel {

/// Fetches pictures by address, one at a time: from memory, else from the disk cache, else from the network. Pictures
/// are decoded, and written to the cache, away from the main thread, so that only one from memory calls back at once.
class DownloadImage : public QelSingleton<DownloadImage> {
public:
    using Callback = std::function<void(const Texture&)>;

    /// Calls back with the picture or with none. A stale copy on disk comes first, so there may be two calls.
    void Download(const std::string& url, Callback downloaded, bool memory);
    /// The same, but only a real picture is reported.
    void DownloadValid(const std::string& url, Callback downloaded, bool memory);
    /// Servers answer with a tiny placeholder where they have no picture.
    static bool IsValidTex2D(const Texture& texture);
    /// Wipes the disk cache.
    void Clear();

    /// The name of a picture's file: flat, and the same whatever the query.
    static std::string GetCleanedUrl(const std::string& url);
    static std::filesystem::path GetPersistentFilePath(const std::string& url);

private:
    void OnStart() override;

    Routine Fetch(std::string url, Callback downloaded, bool memory);
    /// Calls back with the copy in memory or on disk, if any, and sets `answered` when that is for good.
    Routine ReadFromCache(std::string url, Callback downloaded, bool memory, bool& answered);
    void AddToMemory(const std::string& url, const Texture& texture);

    static inline bool isDownloading = false;
    std::map<std::string, Texture> memCache;
};

} // namespace zorbel
