#pragma once

#include "platform/core/Enum.h"
#include "platform/services/Service.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The phone's app store, through which products are bought with real money. The local one charges nothing: it sells
/// what content/config/AppStore.yaml lists, asks the player on a sheet of its own over the game, and remembers its
/// transactions in the data folder. As a real store does, it delivers again at the next start a purchase that was
/// answered but not yet confirmed, and restores the non-consumables.
class AppStore : public Service {
public:
    MEMBER_ENUM(ProductType, Consumable, NonConsumable, Subscription);
    MEMBER_ENUM(InitFailure, None, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
    MEMBER_ENUM(PurchaseFailure, None, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

    struct ProductDefinition {
        std::string id;
        /// The store's own name of the product.
        std::string storeSpecificId;
        ProductType type = ProductType::Consumable;
    };

    struct Product {
        ProductDefinition definition;
        std::string title;
        /// The price as the store writes it for the player, with its currency.
        std::string priceText;
        double price = 0;
        std::string isoCurrencyCode;
        bool availableToPurchase = false;
    };

    struct Purchase {
        Product product;
        std::string transactionId;
        std::string receipt;
    };

    struct Listener {
        std::function<void(bool succeeded, InitFailure reason)> initialized;
        std::function<void(const Purchase&)> purchased;
        std::function<void(const Product&, PurchaseFailure reason)> failed;
    };

    /// What the store's sheet asks while a purchase waits for the player.
    struct Sheet {
        std::string title;
        std::string priceText;
    };

    /// One transaction that the store remembers.
    struct Holding {
        std::string transactionId;
        std::string storeSpecificId;
        ProductType type = ProductType::Consumable;
        /// Answered, but not yet confirmed by the game.
        bool pending = true;
    };

    static AppStore& Get();

    /// Answers the listener's `initialized` on a later frame; the products are there by then.
    virtual void Initialize(std::vector<ProductDefinition> products, Listener listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// Empty until initialised.
    virtual const std::vector<Product>& Products() const = 0;
    /// Opens the sheet. Buying there answers `purchased`, anything else `failed`, each on a later frame. A product
    /// whose last purchase is not yet confirmed fails at once with ExistingPurchasePending.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// The game has stored what the purchase gave: the store forgets a consumable and keeps a non-consumable.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// Delivers the non-consumables again through `purchased`, then calls back.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;

    /// Hears the sheet open (with its contents) and close (with none), for drawing it.
    virtual void SetSheetPresenter(std::function<void(const std::optional<Sheet>&)> presenter) = 0;
    virtual std::optional<Sheet> OpenSheet() const = 0;
    /// The player's answer on the sheet: Buy with None, Cancel with UserCancelled, or a failure of the payment.
    virtual void AnswerSheet(PurchaseFailure answer) = 0;

    /// The store cannot be reached: it neither starts nor sells until it can.
    virtual void SetOffline(bool offline) = 0;
    virtual std::vector<Holding> Holdings() const = 0;
    /// Whether the game confirmed the transaction: a witness, besides the game's own history, that it was given.
    virtual bool HasFinished(const std::string& transactionId) const = 0;
};

} // namespace zorbel
