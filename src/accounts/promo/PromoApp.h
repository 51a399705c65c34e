#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Fields.h"

#include <string>
#include <vector>

namespace zorbel {

/// Another game of ours that this one can advertise, as the shipped list describes it: its names, its store packages,
/// and the addresses of its icons and full-screen pictures.
struct PromoApp {
    MEMBER_ENUM(Status, NONE, NOT_INSTALLED, INSTALLED);

    static constexpr const char* ICONS = "icons";
    static constexpr const char* PORTRAIT = "portrait";
    static constexpr const char* LANDSCAPE = "landscape";

    std::string name;
    std::string description;
    std::string package;
    std::string iosId;
    std::string amazonPackage;
    std::string iosUrl;
    std::string codeName;
    std::vector<std::string> iconUrls;
    std::vector<std::string> interstitialUrls;
    int rankOrder = 0;
    int weightage = 0;
    /// Whether it is on this device; never read from the list.
    Status status = Status::NONE;
    FIELDS(name, description, package, iosId, amazonPackage, iosUrl, codeName, iconUrls, interstitialUrls, rankOrder,
           weightage)

    PromoApp() = default;
    /// A copy whose picture addresses start with the base address; the install state starts afresh.
    PromoApp(const PromoApp& app, const std::string& baseAddress);

    /// The short name of analytics.
    std::string getAppName() const { return codeName.empty() ? name : codeName; }
    /// "Icon-x.png" for an address ending in "icons/x.png"; empty for another.
    static std::string GetIconName(const std::string& iconUrl);
    /// "Interstitial-y.png" for a portrait picture, "Landscape-y.png" for a landscape one; empty for another.
    static std::string GetInterstitialIconName(const std::string& interstitialUrl);
    std::string ToString() const;

    bool operator==(const PromoApp& other) const { return iosId == other.iosId && package == other.package; }
};

} // namespace zorbel
