#pragma once

#include "accounts/promo/PromoApp.h"
#include "foundation/QelSingleton.h"
#include "foundation/utility/QelPivot.h"

#include <string>
#include <string_view>

namespace zorbel {

class CrossPromoUI;

/// Where another game is advertised.
ENUM(CrossPromoLocation, Default, GameWin, MapBottom, Store, MapBottomTourneyOff);

/// The host, in a first scene, of the advert for another of our games: it makes the advert's view when it is first
/// needed, and opens the advertised game's page in its store, telling the store that this game sent the player.
class CrossPromoPopUp : public QelSingletonSafe<CrossPromoPopUp> {
public:
    static constexpr const char* GOOGLE_STORE_WEB = "https://play.google.com/store/apps/details";
    static constexpr const char* GOOGLE_STORE_DEEP_LINK = "market://details";
    static constexpr const char* AMAZON_STORE_DEEP_LINK = "amzn://apps/android?p=";
    static constexpr const char* AMAZON_STORE_WEB = "https://www.amazon.com/gp/mas/dl/android?p=";

    /// The view while it exists.
    MaybeRef<CrossPromoUI> crossPromoUI;
    FIELDS(crossPromoUI)

    /// The game's own advert, or without one the generic advert for our games. `autoOpen` changes nothing.
    static void Show(const PromoApp* app, bool autoOpen = false, Ref<SceneObject> parent = {},
                     QelPivot pivot = QelPivot::None, CrossPromoLocation location = CrossPromoLocation::Default);
    static void OpenApp(const PromoApp* app, CrossPromoLocation location);
    /// Forgets the view.
    static void Close();
    /// The store page of the target, whose referrer names the source as the campaign.
    static std::string GetGoogleStoreUrl(std::string_view base, std::string_view target, std::string_view source);
};

} // namespace zorbel
