#pragma once

#include "foundation/QelSingleton.h"

#include <functional>
#include <string>

namespace zorbel {

/// Fetches texts by address, one at a time.
class DownloadText : public QelSingleton<DownloadText> {
public:
    using Callback = std::function<void(const std::string&)>;

    /// Calls back only on success. With `dailyRefresh` the address changes every day, to get past caches on the way.
    void Download(const std::string& url, Callback onSuccess, bool dailyRefresh);

private:
    Routine Fetch(std::string url, Callback onSuccess);

    static inline bool isDownloading = false;
};

} // namespace zorbel
