#pragma once

#include <functional>
#include <string>

namespace zorbel {

/// The answer of a graph query: its JSON text, empty on failure.
struct QelFbResult {
    bool IsSuccess = false;
    std::string Data;
};

/// Queries of the social network's graph, whose answers the web cache keeps for the hours asked. Nothing calls it.
class QelFbAPI {
public:
    static constexpr const char* KEY_SEPARATOR = "|||||";

    /// A kept answer comes at once; else the network's, which is kept when it succeeds.
    static void Query(const std::string& method, const std::string& query, double cacheHours,
                      std::function<void(const QelFbResult&)> done);
    static std::string CacheKey(const std::string& method, const std::string& query);
};

} // namespace zorbel
