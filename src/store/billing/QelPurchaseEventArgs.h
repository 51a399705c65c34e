#pragma once

#include <string>

namespace zorbel {

/// One successful purchase, as the award takes it.
struct QelPurchaseEventArgs {
    int CurrentLevel = 0;
    int MaxLevel = 0;
    std::string Title;
    /// The store's name of the product.
    std::string ProductId;
    /// The game's own id of the product, as `LocalProductId`.
    std::string ProductName;
    std::string CurrencyCode;
    std::string TransactionId;
    std::string LocalProductId;
    double Amount = 0;
    /// Consumable 0, NonConsumable 1, Subscription 2.
    int PurchasedProductType = 0;

    std::string ToString() const { return TransactionId + " : " + ProductName; }
};

} // namespace zorbel
