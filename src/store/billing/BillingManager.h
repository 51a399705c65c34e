#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/Currency.h"
#include "gamedata/levelup/LevelUpPriceManager.h"
#include "store/billing/IAPStoreListener.h"
#include "store/billing/Payload.h"
#include "store/billing/QelPurchaseEventArgs.h"
#include "store/billing/TransactionHistory.h"

#include <optional>
#include <string>

namespace zorbel {

/// The purchase manager: the catalogue, the connection to the store and the award of what was bought. Screens buy
/// through `Purchase` and hear `ProductAwarded`. Each transaction is paid once: its record, what it gives and its mark
/// as given are stored in one frame, and the store is told only after that.
class BillingManager : public QelSingletonUpdater<BillingManager> {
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
        static constexpr const char* LEVELUP_1 = LevelUpPriceManager::LEVELUP_1;
        static constexpr const char* LEVELUP_2 = LevelUpPriceManager::LEVELUP_2;
        static constexpr const char* LEVELUP_5 = LevelUpPriceManager::LEVELUP_5;
        static constexpr const char* LEVELUP_10 = LevelUpPriceManager::LEVELUP_10;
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

    /// Seconds of real time after which a purchase that had no answer lets the player go on.
    static constexpr float RESET_PROCESSING_TIME = 5;

    /// The store is up, with products.
    static inline Event<> BillingLoaded;
    /// After every award. Carries the local id.
    static inline Event<const std::string&> ProductAwarded;
    /// The starter pack's gifts have arrived.
    static inline Event<> ContinueOnPurchase;
    static inline Event<> PremiumCharacterUnlocked;

    /// "Success", or why the store could not be reached the last time.
    std::string LastConnectionStatus;
    TransactionHistory PastTransactions;
    IAPStoreListener iapStoreListener;
    /// Whether this purchase follows three of the pack below it, so that it gives the special items.
    bool IsSmallConsecutive = false, IsMediumConsecutive = false;

    // The catalogue

    std::vector<AppStore::ProductDefinition> GetProductDefinitions() const;
    /// The price in whole dollars, as lifetime spending counts it; 0 for an id that has none.
    static int GetTier(const std::string& localId);
    int GetBaseGems(const std::string& localId) const { return GetTier(localId) * 50; }
    Currency GetOrigRewardNumber(const std::string& localId) const;
    /// What the product holds, with the coins of the running sale unless `excludeSale`.
    Currency GetRewardNumber(const std::string& localId, bool excludeSale = false) const;
    /// How many percent more coins a coin pack holds than its price's worth.
    int GetDiscountPercentage(const std::string& localId, bool excludeSale) const;
    int GetMinimumPiggyCoinToBreak() const { return GetTier(Ids::PIGGY_BANK) * 50; }
    int GetMaximumPiggyCoinToBreak() const { return GetMinimumPiggyCoinToBreak() * 2; }
    /// The store's product; null when the store has none, or is not connected.
    static const AppStore::Product* GetProductById(const std::string& localId);
    /// The price as the store writes it, or nothing when the product cannot be bought.
    static std::string GetPrice(const std::string& localId);
    static bool IsBillingConnected();
    /// The pack kind of a pack's id.
    static int GetPack(const std::string& localId);
    static bool IsCoinPurchase(const std::string& localId);
    /// The welcome pack, plain or with its rewards doubled.
    static bool IsWelcomePack(const std::string& localId);

    // Buying

    bool IsProcessing() const { return isProcessing; }
    /// Starts a purchase, unless one is under way. Callers first make sure that `IsBillingConnected`.
    void Purchase(const std::string& localId, const std::string& source);
    /// Tries to connect again.
    void ForceInit() { Init(); }
    static void RestorePurchases();
    void Reload();
    void SetSource(const std::string& source) { purchaseSource = source; }
    static std::string GetTransactionStr(const AppStore::Purchase* purchase);
    static std::string GetTransactionStr(const QelPurchaseEventArgs* purchase);

    // The award

    /// Gives what was bought, unless it was given before. Whether it gave.
    bool Award(const QelPurchaseEventArgs& purchase);
    void AwardGems(int amount, const std::string& localId);
    void AwardSpecialSaleItems(int gold, int bomb, int colorful, int infiniteLifeMin);
    bool CanGiveSmallPackSale() const;
    bool CanGiveMediumPackSale() const;
    bool IsConsecutivelyPurchasedCoinPack(const std::string& localId, int count) const;

    void Init() override;
    void Save() override;

    /// Reads the store's receipt for the attribution service; nothing when it cannot be read.
    static std::optional<Payload> ParseReceipt(const std::string& receipt);

private:
    void BillingFinished(bool succeeded, AppStore::InitFailure reason);
    void PurchaseFinished(const AppStore::Purchase& purchase);
    void OnPurchaseFailed(const AppStore::Product& product, AppStore::PurchaseFailure reason);
    void ResetProcessing();
    void ShowCancelPurchaseDialog();
    void ReportPurchase(const AppStore::Purchase& purchase, const QelPurchaseEventArgs& record);

    void AwardWelcomePack(const Currency& reward);
    void AwardSeasonalPack(const std::string& localId, const Currency& reward);
    void AwardStarterPack(const Currency& reward);
    void AwardBundle(const Currency& reward);
    void AwardLevelUp(const std::string& localId);

    bool isProcessing = false;
    bool historyLoaded = false;
    /// Each delayed release carries the number of its purchase; a later purchase or a release makes it stale.
    int processingTween = 0;
    std::string purchaseSource;
    std::string suffixForPurchaseEvent;
    bool isCancelDialogVisible = false;
};

} // namespace zorbel
