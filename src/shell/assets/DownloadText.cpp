/*
 * Starts a routine for each accepted address, which waits its turn, sends the request and passes
 * the body on. The turn is kept by one static flag, shared by all routines.
 */
#include "shell/assets/DownloadText.h"

#include "foundation/QelLog.h"
#include "foundation/utility/QelStringLib.h"
#include "platform/net/Http.h"

namespace zorbel {
namespace {

constexpr double MAX_QUEUE_SECONDS = 5;
constexpr float TIMEOUT_SECONDS = 15;

} // namespace

COMPONENT(DownloadText);

void DownloadText::Download(const std::string& url, Callback onSuccess, bool dailyRefresh) {
    if (url.empty())
        QelLog::Error("DownloadText. Download: url is empty");
    else
        StartRoutine(Fetch(dailyRefresh ? QelStringLib::RandomizeDays(url, 1) : url, std::move(onSuccess)));
}

Routine DownloadText::Fetch(std::string url, Callback onSuccess) {
    QelLog::Dbg("Downloading text file  at: {}", url);
    const double patience = Time::Real() + MAX_QUEUE_SECONDS;
    // Waits for the running request, but for 5 seconds at most; after that this one starts even if
    // the other has not ended.
    co_await While([patience] { return isDownloading && Time::Real() < patience; });

    const auto request = HttpRequest::Get(url, TIMEOUT_SECONDS);
    isDownloading = true;
    co_await Until([request] { return request->IsDone(); });
    isDownloading = false;

    // A network error ends quietly; other failures are logged, without the query of the address.
    if (request->Succeeded())
        onSuccess(request->Body());
    else if (!request->IsNetworkError())
        QelLog::Error("{} Failed to download text: {}", url.substr(0, url.find('?')), request->Error());
}

} // namespace zorbel
