#pragma once

#include "foundation/QelSingleton.h"

#include <filesystem>
#include <functional>
#include <string>

namespace zorbel {

/// Downloads one large file at a time into the data folder.
class DownloadTheme : public QelSingleton<DownloadTheme> {
public:
    static constexpr double TIMEOUT = 30;
    using Callback = std::function<void(bool)>;

    /// Calls back with whether the file is in place; not at all when another download is running. With `noTimeLimit`,
    /// a download that has begun to arrive may take longer than `TIMEOUT`.
    void DownloadVideo(const std::string& url, const std::filesystem::path& filePath, Callback callback,
                       bool noTimeLimit);
    bool IsDownloading() const { return videoDownloadInProgress; }
    /// From 0 to 1.
    float DownloadedProgress() const { return progress; }

private:
    Routine Fetch(std::string url, std::filesystem::path filePath, Callback callback, bool noTimeLimit);

    bool videoDownloadInProgress = false;
    float progress = 0;
};

} // namespace zorbel
