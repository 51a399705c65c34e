/*
 * Keeps answers in a map with an expiry time each, read from the prefs by Load and written back by
 * Save. Add changes memory only.
 */
#include "accounts/social/WebCacher.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"

namespace zorbel {

void WebCacher::Init() {
    Load();
}

void WebCacher::RefreshPause() {
    Load();
}

void WebCacher::Load() {
    cached = QelJsonConvert::DeserializePlayerPrefs<std::map<std::string, CachedResponse>>(PP_KEY);
    const DateTime now = UnbiasedTime::UtcNow();
    std::erase_if(cached, [now](const auto& entry) { return entry.second.expiry <= now; });
}

void WebCacher::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_KEY, cached);
}

std::optional<std::string> WebCacher::Get(const std::string& key) const {
    const auto found = cached.find(key);
    // Checked here too, as an entry can expire after Load has swept the map. One added at 10:00
    // for 2 hours is already refused at 12:00 exactly.
    if (found == cached.end() || found->second.expiry <= UnbiasedTime::UtcNow())
        return std::nullopt;
    return found->second.response;
}

void WebCacher::Add(const std::string& key, const std::string& response, double hours) {
    cached.insert_or_assign(key, CachedResponse{response, UnbiasedTime::UtcNow() + TimeSpan::FromHours(hours)});
}

} // namespace zorbel
