/*
 * Answers a query from the web cache when it can and otherwise from the network, reporting through
 * one callback either way.
 */
#include "accounts/social/QelFbAPI.h"

#include "accounts/social/WebCacher.h"
#include "foundation/QelLog.h"
#include "platform/services/SocialLogin.h"

namespace zorbel {

std::string QelFbAPI::CacheKey(const std::string& method, const std::string& query) {
    return method + KEY_SEPARATOR + query;
}

void QelFbAPI::Query(const std::string& method, const std::string& query, double cacheHours,
                     std::function<void(const QelFbResult&)> done) {
    const std::string key = CacheKey(method, query);
    // On a hit the callback runs before Query returns, so the caller must be ready for it.
    if (const auto kept = WebCacher::Instance()->Get(key)) {
        done({true, *kept});
        return;
    }
    SocialLogin::Get().GraphRequest(query, [key, query, cacheHours, done = std::move(done)](const auto& answer) {
        if (!answer.Succeeded()) {
            QelLog::Warn("Fb Error: {} for {}", answer.cancelled ? std::string("cancelled") : answer.error, query);
            // Failures are not cached, so the next call asks the network again.
            done({false, ""});
            return;
        }
        // The cacher may be gone by the time the answer arrives.
        if (WebCacher::HasInstance())
            WebCacher::Instance()->Add(key, answer.rawResult, cacheHours);
        done({true, answer.rawResult});
    });
}

} // namespace zorbel
