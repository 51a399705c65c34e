#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/storage/QelPlayerPrefs.h"

#include <functional>
#include <string>

namespace zorbel {

/// Chooses the welcome offer.
// TODO(store): the rotation of the packs.
class WelcomePackManager : public QelSingleton<WelcomePackManager> {
public:
    static constexpr const char* DRESS_PURCHASED_KEY = "WelcomePackManagerDressPurchasedKey";

    static bool DressPurchased() { return QelPlayerPrefs::GetBool(DRESS_PURCHASED_KEY, false); }
    static void SetDressPurchased(bool purchased) { QelPlayerPrefs::SetBool(DRESS_PURCHASED_KEY, purchased); }

    MEMBER_ENUM(WelcomePackTypes, Default, Ziruvo, Daved, Mega, Super);

    /// The richer welcome product is sold in this run.
    bool DoubleUpRewards = false;
    /// The themed pack of this run.
    WelcomePackTypes activePackForSession = WelcomePackTypes::Default;

    /// Whether a welcome pack was ever bought.
    // TODO(store): the stored count of purchases.
    bool IsPackPurchased() const { return DressPurchased(); }
    /// Whether the welcome pack may be offered.
    // TODO(store): the rules of proposing it again.
    bool CanEnablePack(bool /*showPack*/) { return !IsPackPurchased(); }
    /// Opens this run's themed pack for the product; `onClosed` hears the pressed button's text.
    // TODO(store): the themed pack's pop-up.
    void ShowPack(const std::string& /*productId*/, std::function<void(const std::string&)> /*onClosed*/) {}

    /// A welcome pack was bought: counted, and stored at once.
    // TODO(store): count the purchase.
    void SetPackPurchased() { SetDressPurchased(true); }
    /// Whether the plain welcome pack is sold, rather than this run's themed one.
    // TODO(store): the themed packs from level 26.
    bool CanShowDefaultPack() const { return true; }
};

} // namespace zorbel
