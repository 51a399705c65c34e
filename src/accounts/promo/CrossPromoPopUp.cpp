/*
 * Puts the advert for another game on screen and sends the player on to that game's store page.
 * Show makes the view on first use and keeps it in the host's crossPromoUI, so later calls reuse
 * it until Close forgets it. OpenApp does not need the view, which lets the store banner call it
 * directly. It checks the connection first and then chooses between the Amazon and the Google
 * page.
 */
#include "accounts/promo/CrossPromoPopUp.h"

#include "accounts/Communicator.h"
#include "accounts/promo/AppVerifier.h"
#include "accounts/promo/CrossPromoUI.h"
#include "accounts/promo/PackageInstaller.h"
#include "foundation/device/QelReachability.h"
#include "foundation/ui/widgets/QelToast.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/services/Desktop.h"
#include "shell/PopupCanvas.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "store/screens/BuyDialog.h"

namespace zorbel {

COMPONENT(CrossPromoPopUp);

namespace {

bool Online() {
    return QelReachability::Instance()->IsReachable();
}

/// Hands the other game's page to the desktop; where nothing there can open it, says so, or the tap would seem to do
/// nothing.
void OpenStorePage(const std::string& address) {
    // The message does not replace the attempt: the link is still opened below.
    if (!Desktop::Get().HasOpener() && QelToast::HasInstance())
        QelToast::Instance()->Show(TextStrings::Get(TextId::ID_LINK_CANNOT_OPEN));
    Device::OpenLink(address);
}

} // namespace

void CrossPromoPopUp::Show(const PromoApp* app, bool, Ref<SceneObject> parent, QelPivot pivot,
                           CrossPromoLocation location) {
    const auto host = Instance();
    if (!host)
        return;
    // The parent matters only when the view is made; while one is held, a different parent passed
    // in has no effect.
    if (!host->crossPromoUI) {
        const auto original = PopUpAssetLoader::GetCrossPromoPopUp();
        const auto under = parent ? parent : PopupCanvas::Instance()->GeneralPopUpParent;
        // Gives up quietly and leaves crossPromoUI empty, so the next call tries again.
        if (!original || !under)
            return;
        const auto made = Instantiate(original, under);
        QelExtensions::Reset(made);
        made->SetActive(true);
        host->crossPromoUI = made->GetComponentInChildren<CrossPromoUI>(Search::All);
    }
    // Needed a second time, since the object just made may hold no CrossPromoUI.
    if (!host->crossPromoUI)
        return;
    if (app)
        host->crossPromoUI->Show(*app, pivot, location);
    else
        host->crossPromoUI->ShowQelGames(location);
}

void CrossPromoPopUp::Close() {
    // Only drops the reference; the view destroys itself. CrossPromoUI calls this first, so that a
    // later Show makes a new view and does not reuse the dying one.
    if (const auto host = Instance())
        host->crossPromoUI = nullptr;
}

std::string CrossPromoPopUp::GetGoogleStoreUrl(std::string_view base, std::string_view target,
                                               std::string_view source) {
    // The referrer is itself a list of name=value pairs. Its inner = and & are written as %3D and
    // %26, or the store address would be split at them and the referrer would end after its first
    // pair.
    return Format("{0}?id={1}&referrer=utm_source%3Dpelmora%26utm_medium%3Dinappcross%26utm_campaign%3D{2}", base,
                  target, source);
}

void CrossPromoPopUp::OpenApp(const PromoApp* app, CrossPromoLocation location) {
    Log::Info("zorbel-log openapp start");
    if (!app) {
        // The generic advert leads nowhere in particular.
        if (location == CrossPromoLocation::MapBottomTourneyOff && Online())
            Device::OpenLink("");
        return;
    }
    // Checked before any store is chosen, so an offline player gets the dialog about the
    // connection and not a page that cannot load.
    if (!Online()) {
        BuyDialog::ShowEnableInternet();
        return;
    }
    Log::Info("zorbel-log try open");
    const auto installer = PackageInstaller::Instance();
    // Both conditions are needed: a game without an Amazon package opens the Google page even on a
    // copy installed from Amazon.
    if (installer && installer->IsAppInstalledFromAmazonStore() && !app->amazonPackage.empty()) {
        OpenStorePage(AMAZON_STORE_DEEP_LINK + app->amazonPackage);
        return;
    }
    // Logs the market form of the address, while the line below opens the web form; the two differ
    // only in their base.
    Log::Info("zorbel-log shop adress: {}",
              GetGoogleStoreUrl(GOOGLE_STORE_DEEP_LINK, app->package, Communicator::PACKAGE));
    OpenStorePage(GetGoogleStoreUrl(GOOGLE_STORE_WEB, app->package, Communicator::PACKAGE));
}

} // namespace zorbel
