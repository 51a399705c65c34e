/*
 * Prepares the picture addresses of an advertised game: one part puts a base address before them,
 * the other derives a picture's file name from the folder word inside its address. An address
 * without such a word gives an empty name and an error in the log.
 */
#include "accounts/promo/PromoApp.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"

namespace zorbel {
namespace {

/// What follows the last `part` and the one character after it, or none when the address lacks the part.
std::optional<std::string> After(const std::string& address, std::string_view part) {
    const std::size_t at = address.rfind(part);
    if (at == std::string::npos)
        return std::nullopt;
    // For "icons/x.png" the word starts at 0 and is 5 long, so the name starts at 6: "x.png". An
    // address that ends with the word gives a start one past its size, where substr would throw,
    // hence the empty text.
    const std::size_t from = at + part.size() + 1;
    return from <= address.size() ? address.substr(from) : std::string();
}

} // namespace

PromoApp::PromoApp(const PromoApp& app, const std::string& baseAddress) : PromoApp(app) {
    status = Status::NONE;
    for (std::string& address : iconUrls)
        address = baseAddress + address;
    for (std::string& address : interstitialUrls)
        address = baseAddress + address;
}

std::string PromoApp::GetIconName(const std::string& iconUrl) {
    if (const auto name = iconUrl.empty() ? std::nullopt : After(iconUrl, ICONS))
        return "Icon-" + *name;
    QelLog::Error("Invalid iconUrl: {}", iconUrl);
    return {};
}

std::string PromoApp::GetInterstitialIconName(const std::string& interstitialUrl) {
    if (const auto name = After(interstitialUrl, PORTRAIT))
        return "Interstitial-" + *name;
    if (const auto name = After(interstitialUrl, LANDSCAPE))
        return "Landscape-" + *name;
    QelLog::Error("Invalid interstitialUrl: {}", interstitialUrl);
    return {};
}

std::string PromoApp::ToString() const {
    return QelJsonConvert::Serialize(*this);
}

} // namespace zorbel
