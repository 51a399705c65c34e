/*
 * Fetches a file over several frames, writes it to the given path and reports the outcome.
 * `DownloadVideo` turns a request away while the flag is up; `Fetch` raises it, keeps the progress
 * current for those who poll, and lowers it at the end.
 */
#include "shell/assets/DownloadTheme.h"

#include "foundation/QelLog.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace zorbel {
namespace {

bool SaveFile(const std::filesystem::path& file, const std::string& bytes) {
    if (!Files::Write(file, bytes)) {
        QelLog::Warn("Error: cannot write {}", file.string());
        return false;
    }
    // The backslashes are for the log alone; the file was written under the path as given.
    std::string shown = file.string();
    std::ranges::replace(shown, '/', '\\');
    QelLog::Info("Saved Data to: {}", shown);
    return true;
}

} // namespace

COMPONENT(DownloadTheme);

void DownloadTheme::DownloadVideo(const std::string& url, const std::filesystem::path& filePath, Callback callback,
                                  bool noTimeLimit) {
    QelLog::Warn("DownloadTheme.DownloadVideo: {}", url.substr(0, url.find('?')));
    if (videoDownloadInProgress)
        QelLog::Warn("[Rejecting] DownloadTheme.DownloadVideo already in progress");
    else
        StartRoutine(Fetch(url, filePath, std::move(callback), noTimeLimit));
}

Routine DownloadTheme::Fetch(std::string url, std::filesystem::path filePath, Callback callback, bool noTimeLimit) {
    videoDownloadInProgress = true;
    progress = 0;
    const auto request = HttpRequest::Get(url);
    const double deadline = Time::Real() + TIMEOUT;
    // With `noTimeLimit`, a download at 0.2 after 31 seconds goes on, while one still at 0 is
    // given up.
    while (!request->IsDone() && (Time::Real() < deadline || (noTimeLimit && progress > 0))) {
        co_await NextFrame();
        progress = request->Progress();
    }

    const bool saved = request->Succeeded() && SaveFile(filePath, request->Body());
    if (saved)
        co_await NextFrame();
    else
        progress = 0;
    // Lowered before the callback, so that the callback can start the next download.
    videoDownloadInProgress = false;
    callback(saved);
}

} // namespace zorbel
