/*
 * Works out which listed games are missing from the device and picks one of them to advertise.
 * ReadList fills toPromote, OnFrame checks its entries one by one and copies those not installed
 * into canPromote, and GetAppToPromote draws from there by weight. The draw is held as an index in
 * toPromoteNext until Viewed clears it, so callers that ask in between get the same game. The view
 * counts decide which picture of a game comes next and are stored by Save.
 */
#include "accounts/promo/AppVerifier.h"

#include "accounts/Communicator.h"
#include "accounts/gameservices/QelPlatformUtility.h"
#include "accounts/promo/QelPublicCrypter.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsFile.h"
#include "shell/assets/DownloadImage.h"

#include <algorithm>

namespace zorbel {

COMPONENT(AppVerifier);

RandomGenerator& AppVerifier::Chance() {
    return Random::Stream("promotion");
}

void AppVerifier::Init() {
    QelSingleton::Init();
    ReadList();
}

void AppVerifier::RefreshPause() {
    // The checks of the first reading stand; only the list and the counts are read again.
    ReadList();
}

void AppVerifier::Save() {
    QelJsonConvert::SerializeObscuredPrefs(PP_KEY, viewCount);
}

void AppVerifier::ReadList() {
    viewCount = QelJsonConvert::DeserializeObscuredPrefs<std::map<std::string, int>>(PP_KEY);
    const std::string plain = QelPublicCrypter::Decrypt(Resources::LoadText(WHEEL).value_or(""), "");
    const std::string pictures = SettingsFile::Get(PICTURES_SETTING, SHIPPED_PICTURES);
    // Cleared first, because this also runs on a refresh and would otherwise list each game twice.
    // The games already in canPromote are kept.
    toPromote.clear();
    for (const PromoApp& listed : QelJsonConvert::Deserialize<std::vector<PromoApp>>(plain))
        toPromote.emplace_back(listed, pictures);
}

bool AppVerifier::IsValidApp(const PromoApp* app) {
    return app && !GetPackage(*app).empty();
}

std::string AppVerifier::GetPackage(const PromoApp& app) {
    return QelLibSetting::IsAmazon() ? app.amazonPackage : app.package;
}

// Stops after one check, so a long list does not hold up a single frame. A result is picked up on
// the following pass: with three unchecked games that are all absent, frame 1 checks A, frame 2
// adds A and checks B, frame 3 adds B and checks C, and frame 4 adds C and finishes.
void AppVerifier::OnFrame() {
    if (!IsMe() || AllChecked || toPromote.empty())
        return;
    for (PromoApp& app : toPromote) {
        if (!IsValidApp(&app))
            continue;
        // The walk starts from the top of the list each frame, so without the search a game found
        // earlier would be added again and again.
        if (app.status == PromoApp::Status::NOT_INSTALLED && std::ranges::find(canPromote, app) == canPromote.end())
            canPromote.push_back(app);
        if (app.status == PromoApp::Status::NONE) {
            Check(app);
            return;
        }
    }
    AllChecked = true;
    // The result is dropped on purpose: the call makes the first draw, which starts fetching that
    // game's pictures before a button asks for them.
    GetAppToPromote();
}

void AppVerifier::Check(PromoApp& app) {
    if (isChecking)
        return;
    isChecking = true;
    if (Device::IsAndroid()) {
        const std::string package = GetPackage(app);
        // This game may be on the list itself. Marking it installed keeps it out of canPromote.
        if (package == Communicator::PACKAGE) {
            app.status = PromoApp::Status::INSTALLED;
        } else if (!package.empty()) {
            Log::Info("CheckIsPackageInstalled: {}", package);
            app.status = QelPlatformUtility::IsPackageInstalled(package) ? PromoApp::Status::INSTALLED
                                                                         : PromoApp::Status::NOT_INSTALLED;
        }
    } else if (Device::IsIos()) {
        if (app.iosId == Communicator::IOS_APP_ID)
            app.status = PromoApp::Status::INSTALLED;
        else if (!app.iosUrl.empty())
            app.status = QelPlatformUtility::IsPackageInstalled(app.iosUrl) ? PromoApp::Status::INSTALLED
                                                                            : PromoApp::Status::NOT_INSTALLED;
    } else {
        // On other platforms nothing is looked up and each game counts as absent, so adverts can
        // still be shown there.
        app.status = PromoApp::Status::NOT_INSTALLED;
    }
    isChecking = false;
}

const PromoApp* AppVerifier::GetAppToPromote() {
    if (!toPromoteNext)
        CalculateNextAppToPromote();
    // An index is enough because canPromote is only ever appended to, so the position keeps naming
    // the same game.
    return toPromoteNext ? &canPromote[*toPromoteNext] : nullptr;
}

// Takes each weight off the draw until it falls below 0. With weights 3, 1 and 2, draws 0 to 2
// choose the first, 3 the second, and 4 and 5 the third. A return of apps.size() means that no
// game took the draw.
std::size_t AppVerifier::ChooseByWeight(const std::deque<PromoApp>& apps, int r) {
    for (std::size_t index = 0; index < apps.size(); ++index) {
        r -= apps[index].weightage;
        if (r < 0)
            return index;
    }
    return apps.size();
}

void AppVerifier::CalculateNextAppToPromote() {
    if (canPromote.empty())
        return;
    int total = 0;
    for (const PromoApp& app : canPromote)
        total += app.weightage;
    // With a sum of 0 there is no range to draw from, so 0 is passed. Zero weights never bring it
    // below 0, and the size comes back.
    std::size_t chosen = ChooseByWeight(canPromote, total > 0 ? Chance().Range(0, total) : 0);
    // Where every weight is 0, any of them.
    if (chosen == canPromote.size())
        chosen = static_cast<std::size_t>(Chance().Range(0, static_cast<int>(canPromote.size())));
    CacheApp(canPromote[chosen]);
    toPromoteNext = chosen;
}

// Fetches one icon and one full picture, the same ones GetLowestViewed will name to the screens as
// long as the counts have not changed.
void AppVerifier::CacheApp(const PromoApp& app) {
    const auto ignore = [](const Texture&) {};
    for (const auto& addresses : {app.iconUrls, app.interstitialUrls})
        if (const auto address = GetLowestViewed(addresses))
            DownloadImage::Instance()->Download(*address, ignore, false);
}

std::optional<std::string> AppVerifier::GetLowestViewed(const std::vector<std::string>& addresses) const {
    // An empty list has no smallest element, and dereferencing the result below would be
    // undefined.
    if (addresses.empty())
        return std::nullopt;
    return *std::ranges::min_element(addresses, {},
                                     [this](const std::string& address) { return GetViewCount(address); });
}

void AppVerifier::Viewed(const std::string& address) {
    // An address not seen before starts at 0, so its first view makes it 1. Clearing the draw lets
    // the next request choose another game.
    ++viewCount[address];
    toPromoteNext.reset();
}

int AppVerifier::GetViewCount(const std::string& address) const {
    // Looks up without inserting, so asking about a picture adds no zero entries to the map that
    // Save writes.
    const auto found = viewCount.find(address);
    return found == viewCount.end() ? 0 : found->second;
}

} // namespace zorbel
