#include "accounts/sharing/StatusBarManager.h"

#include "foundation/QelLog.h"

namespace zorbel {
namespace {

/// The social network's id of the game, which its links carry after "fb".
constexpr const char* SOCIAL_APP_ID = "fb_app_id";
constexpr const char* SOCIAL_APP_NUMBER = "1048576000000042";

} // namespace

bool StatusBarManager::IsLaunchUrlFB(const std::string& url) const {
    QelLog::Info("Launch URL = {}", url);
    return !url.empty() && (url.find(std::string("fb") + SOCIAL_APP_NUMBER) != std::string::npos ||
                            url.find(SOCIAL_APP_ID) != std::string::npos);
}

void StatusBarManager::HandleOpenUrl(const std::string& url) {
    QelLog::Warn("{}", url);
    if (IsLaunchUrlFB(url))
        ShowBar();
}

void StatusBarManager::ShowBar() {
    CancelCalls();
    showing = true;
    CallAfter(SHOW_TIME, [this] { showing = false; });
}

} // namespace zorbel
