#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

#include <map>
#include <optional>
#include <string>

namespace zorbel {

/// Remembers answers of the social network until they expire, kept in the save between runs.
class WebCacher : public QelSingleton<WebCacher> {
public:
    static constexpr const char* PP_KEY = "WebCacher.CachedRequests";

    struct CachedResponse {
        std::string response;
        /// Trusted UTC.
        DateTime expiry;
        FIELDS(response, expiry)
    };

    void Init() override;
    void RefreshPause() override;
    void Save() override;

    /// The live answer for the key, if any.
    std::optional<std::string> Get(const std::string& key) const;
    void Add(const std::string& key, const std::string& response, double hours);

private:
    void Load();

    std::map<std::string, CachedResponse> cached;
};

} // namespace zorbel
