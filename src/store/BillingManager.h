#pragma once

#include "foundation/QelSingleton.h"
#include "store/Currency.h"

#include <string>

namespace zorbel {

/// The purchase manager: the catalogue, the connection to the store and the award of what was bought.
// TODO(store): the connection, the purchase and the award. Until then the store is never connected.
class BillingManager : public QelSingleton<BillingManager> {
public:
    using Currency = zorbel::Currency;

    /// The local product ids.
    struct Ids {
        static constexpr const char* GOLD_S = "GemSmall";
        static constexpr const char* GOLD_M = "GemMedium";
        static constexpr const char* GOLD_L = "GemLarge";
        static constexpr const char* GOLD_XL = "GemExtraLarge";
        static constexpr const char* GOLD_XXL = "GemExtraExtraLarge";
        static constexpr const char* WELCOME_PACK = "WelcomePack";
        static constexpr const char* WELCOME_PACK_1 = "WelcomePack1";
        static constexpr const char* PREMIUM_PACK = "PremiumPack";
        static constexpr const char* LEVELUP_1 = "LevelUp1";
        static constexpr const char* LEVELUP_2 = "LevelUp2";
        static constexpr const char* LEVELUP_5 = "LevelUp5";
        static constexpr const char* LEVELUP_10 = "LevelUp10";
        static constexpr const char* CHRISTMAS_PACK = "ChristmasPack";
        static constexpr const char* INDEPENDENCE_PACK = "IndependencePack";
        static constexpr const char* STARTER_PACK = "StarterPack";
        static constexpr const char* PREMIUM_CHARACTER_ZIR = "PremiumCharacterZir";
        static constexpr const char* EASTER_PACK = "EasterPack";
        static constexpr const char* ENVIRONMENT_PACK = "EnvironmentPack";
        static constexpr const char* VALENTINES_PACK = "ValentinePack";
        static constexpr const char* HALLOWEEN_PACK = "HalloweenPack";
        static constexpr const char* PIGGY_BANK = "PiggyBank";
        static constexpr const char* PIGGY_BANK_DEAL = "PiggyBankDeal";
        static constexpr const char* ZIDIVUV_IRIR = "ZidivuvIrir";
        static constexpr const char* MINI_PACK = "MiniPack";
        static constexpr const char* SUPER_PACK = "SuperPack";
        static constexpr const char* MEGA_PACK = "MegaPack";
        static constexpr const char* ULTRA_PACK = "UltraPack";
    };

    /// Carries the local id.
    static inline Event<const std::string&> ProductAwarded;
    /// The starter pack's gifts have arrived.
    static inline Event<> ContinueOnPurchase;
    static inline Event<> PremiumCharacterUnlocked;

    static bool IsBillingConnected() { return false; }
    /// The price as the store writes it, or nothing when the product cannot be bought.
    static std::string GetPrice(const std::string& /*localId*/) { return {}; }
    Currency GetRewardNumber(const std::string& localId, bool excludeSale = false) const;

    bool IsProcessing() const { return false; }
    void Purchase(const std::string& /*localId*/, const std::string& /*source*/) {}
    /// Tries to connect again.
    void ForceInit() {}
};

} // namespace zorbel
