/*
 * Performs GET requests by one of two routes: content and asset addresses are read from Content
 * within the call, the others by curl on a background thread. Either way the outcome is wrapped in
 * an action for the main thread, which fills in the request and calls `onDone`. That action holds
 * the request weakly, so a dropped request gets no callback. While curl runs, the two sides share
 * only the atomics in Transfer.
 */
#include "platform/net/Http.h"

#include "platform/assets/Content.h"
#include "platform/net/Background.h"
#include "platform/net/Network.h"
#include "platform/scene/Engine.h"

#include <curl/curl.h>

#include <atomic>

namespace zorbel {
namespace {

constexpr std::string_view CONTENT_SCHEME = "content://";
constexpr std::string_view ASSET_SCHEME = "asset://";
constexpr int STATUS_OK = 200;
constexpr int STATUS_FIRST_ERROR = 400;
constexpr int STATUS_NOT_FOUND = 404;
constexpr long STALL_SECONDS = 60;
constexpr long MAX_REDIRECTS = 8;
// 256 shifted by 20 bits is 268,435,456 bytes; the whole body is held in memory.
constexpr std::size_t MAX_BODY_BYTES = std::size_t{256} << 20;
constexpr const char* OFFLINE = "No network connection";

std::string StatusError(int status) {
    return "HTTP status " + std::to_string(status);
}

} // namespace

/// What the main thread and the worker share.
struct HttpRequest::Transfer {
    std::atomic<float> progress = 0;
    std::atomic<bool> abandoned = false;

    // Blocks until the transfer ends, so it runs on the worker. Status 0 marks a failure without a
    // whole answer, which IsNetworkError looks for.
    Outcome Run(const std::string& url, float timeoutSeconds) {
        const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
        CURL* curl = owner.get();
        std::string body;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Keeps curl from using signals for its time-outs, which do not suit a process with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // 2.5 seconds become 2500; curl takes 0 as no limit.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        // Together with the next option: less than one byte a second for 60 seconds ends the
        // transfer.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        // Curl calls NoteProgress only with this switched off, and abandoning a transfer depends
        // on that call.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &NoteProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
            return {0, curl_easy_strerror(result), ""};

        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        const int status = static_cast<int>(code);
        // The body is kept for error statuses too.
        return {status, status >= STATUS_FIRST_ERROR ? StatusError(status) : "", std::move(body)};
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl stop with an error, so a body over the limit
        // fails rather than being cut short.
        if (body.size() + count > MAX_BODY_BYTES)
            return 0;
        body.append(bytes, count);
        return count;
    }

    static int NoteProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (total > 0)
            transfer.progress = static_cast<float>(received) / static_cast<float>(total);
        // Anything but 0 makes curl abort.
        return transfer.abandoned ? 1 : 0;
    }
};

HttpRequest::HttpRequest() : transfer(std::make_shared<Transfer>()) {}

HttpRequest::~HttpRequest() {
    // Only raises the flag and does not wait; the worker's own shared pointer keeps the Transfer
    // alive until curl next asks.
    transfer->abandoned = true;
}

float HttpRequest::Progress() const {
    return Succeeded() ? 1 : transfer->progress.load();
}

HttpRequest::Outcome HttpRequest::ReadContent(const std::string& address) {
    // A query says nothing of which file is meant, as for a server of plain files.
    const std::string path = address.substr(0, address.find('?'));
    // An absolute path, or one with ".." anywhere in it, is answered with 404 without being looked
    // up.
    const bool inside = !path.starts_with('/') && path.find("..") == std::string::npos;
    const auto file = inside ? Content::Find(path) : std::nullopt;
    if (auto bytes = file ? Content::ReadFile(*file) : std::nullopt)
        return {STATUS_OK, "", std::move(*bytes)};
    return {STATUS_NOT_FOUND, StatusError(STATUS_NOT_FOUND), ""};
}

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, float timeoutSeconds,
                                              std::function<void(const HttpRequest&)> onDone) {
    // The constructor is private, which rules out std::make_shared.
    const std::shared_ptr<HttpRequest> request(new HttpRequest);
    // The app's own files arrive offline too; an answer of the network is lost when it went off meanwhile.
    const bool ownFile = url.starts_with(ASSET_SCHEME);
    const auto finishWith = [weak = std::weak_ptr(request), onDone, ownFile](Outcome result) -> Action {
        return [weak, onDone, ownFile, result = std::move(result)]() mutable {
            const auto self = weak.lock();
            if (!self)
                return;
            // The network is checked again when the action runs, and an answer that came in the
            // meantime is replaced by the offline error.
            self->outcome = ownFile || Network::IsEnabled() ? std::move(result) : Outcome{0, OFFLINE, ""};
            // Set before the callback, so that `onDone` sees a finished request.
            self->done = true;
            if (onDone)
                onDone(*self);
        };
    };

    if (ownFile) {
        Engine::Post(finishWith(ReadContent(url.substr(ASSET_SCHEME.size()))));
    } else if (!Network::IsEnabled()) {
        Engine::Post(finishWith({0, OFFLINE, ""}));
    } else if (url.starts_with(CONTENT_SCHEME)) {
        Engine::Post(finishWith(ReadContent(url.substr(CONTENT_SCHEME.size()))));
    } else {
        // Curl's global set-up must precede the worker's first handle; the static makes it run
        // once, at the first request that needs curl.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        // Captures the Transfer and not the request, which would otherwise live until the transfer
        // ended and never be abandoned.
        RunInBackground([=, transfer = request->transfer] { return finishWith(transfer->Run(url, timeoutSeconds)); });
    }
    return request;
}

} // namespace zorbel
