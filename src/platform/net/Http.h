#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zorbel {

/// One HTTP GET, running in the background. Ask it each frame, or wait in a routine until IsDone(); it is never done in
/// the frame that made it, and dropping it abandons the transfer.
///
/// Besides http and https it serves "content://PATH" from the game's own content, which stands in for a server, and
/// "asset://PATH" likewise but also offline: the files that ship inside the app.
class HttpRequest {
public:
    /// A time-out of 0 sets no limit on the whole transfer; one that stalls for a minute still fails.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds = 0,
                                            std::function<void(const HttpRequest&)> onDone = {});
    ~HttpRequest();

    bool IsDone() const { return done; }
    /// From 0 to 1; stays 0 while the size is unknown.
    float Progress() const;

    /// No whole answer came: offline, an unknown host, a broken connection or the time-out.
    bool IsNetworkError() const { return done && outcome.status == 0; }
    /// The server answered with a status of 400 or above.
    bool IsHttpError() const { return outcome.status >= 400; }
    bool Succeeded() const { return done && outcome.error.empty(); }
    int Status() const { return outcome.status; }
    /// Empty unless the request failed.
    const std::string& Error() const { return outcome.error; }
    const std::string& Body() const { return outcome.body; }

private:
    struct Transfer;

    struct Outcome {
        int status = 0;
        std::string error;
        std::string body;
    };

    HttpRequest();
    static Outcome ReadContent(const std::string& path);

    std::shared_ptr<Transfer> transfer;
    bool done = false;
    Outcome outcome;
};

} // namespace zorbel
