#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "platform/core/Enum.h"

#include <functional>
#include <string>

namespace zorbel {

/// Chooses the welcome offer. Below level 26 it is the plain welcome pack; from there one themed pack a run, in turn,
/// moving on after a run in which it was shown. After a purchase the pack is offered again only after ten days, or
/// twenty after the second, and from level 100 the richer welcome product is sold.
class WelcomePackManager : public QelSingleton<WelcomePackManager> {
public:
    MEMBER_ENUM(WelcomePackTypes, Default, Ziruvo, Daved, Mega, Super);

    static constexpr const char* PP_KEY = "WelcomePackManager";
    static constexpr const char* LAST_SEEN_PACK_KEY = "WelcomePackManagerLastSeenPack";
    static constexpr const char* PACK_PURCHASE_COUNT_KEY = "WelcomePackManagerPackPurchaseCount";
    static constexpr const char* PACK_AUTO_OPEN_AT_LEVEL_KEY = "WelcomePackManagerPackAutoOpenAtLvl";
    static constexpr const char* DRESS_PURCHASE_KEY = "WelcomePackManagerDressPurchasedKey";
    /// The first level at which the themed packs take turns.
    static constexpr int THEMED_PACK_LEVEL = 26;
    static constexpr int DOUBLE_UP_LEVEL = 100;

    WelcomePackTypes activePackForSession = WelcomePackTypes::Ziruvo;
    /// This run's pack was shown.
    bool IsActivePackSeen = false;
    int PackPurchaseCount = 0;
    int PackAutoOpenAtLevel = 0;
    /// The richer welcome product is sold in this run.
    bool DoubleUpRewards = false;

    static bool DressPurchased() { return QelPlayerPrefs::GetBool(DRESS_PURCHASE_KEY, false); }
    static void SetDressPurchased(bool purchased) { QelPlayerPrefs::SetBool(DRESS_PURCHASE_KEY, purchased); }

    void Init() override;
    void Save() override;

    static WelcomePackTypes GetPackForActiveSession();
    void SetPackSeen() { IsActivePackSeen = true; }
    /// Opens this run's themed pack for the product; `onClosed` hears the pressed button's text.
    void ShowPack(const std::string& productId, std::function<void(const std::string&)> onClosed);
    bool IsPackPurchased() const;
    /// A welcome pack was bought: counted, and stored at once.
    void SetPackPurchased();
    int GetPurchaseCount() const;
    /// Whether the plain welcome pack is sold, rather than this run's themed one.
    bool CanShowDefaultPack() const;
    /// Whether the welcome pack may be offered. `showPack` asks also that this run's pack was not shown yet.
    bool CanEnablePack(bool showPack);
    void SetLevelForPopUpAutoOpen();
};

} // namespace zorbel
