#pragma once

#include "platform/core/Fields.h"

#include <string>
#include <vector>

namespace zorbel {

/// One product of the catalogue: the game's own id of it, its names in the stores and its type.
struct InAppProduct {
    /// As the catalogue's editors know it.
    std::string name;
    std::string productId;
    std::string androidSKU;
    /// Kept for the other platform's builds; never read.
    std::string iOSSKU;
    /// Consumable 0, NonConsumable 1, Subscription 2, as the store numbers them.
    int ProductType = 0;
    FIELDS(name, productId, androidSKU, iOSSKU, ProductType)
};

/// The catalogue of products, content/config/QelBillingSettings.yaml, read once on first use. A missing or broken one
/// is an empty catalogue, in which every look-up fails softly.
class QelBillingSettings {
public:
    std::vector<InAppProduct> inAppProducts;
    FIELDS(inAppProducts)

    static QelBillingSettings& Instance();

    /// Null, with an error, when the catalogue lacks it.
    const InAppProduct* GetProductById(const std::string& productId) const;
    /// The store's name of the product on every platform, or empty.
    std::string GetProductSKU(const std::string& productId) const;
    const InAppProduct* GetProductBySKU(const std::string& sku) const;
    std::string GetProductIdBySKU(const std::string& sku) const;
};

namespace QelBillingExtensions {
/// The store's name of a product of the game.
std::string Sku(const std::string& localId);
} // namespace QelBillingExtensions

} // namespace zorbel
