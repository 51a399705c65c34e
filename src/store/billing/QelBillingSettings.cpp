/*
 * Loads the product catalogue and finds its entries by the game's id or by the store's SKU. Each
 * search runs through the list in order and takes the first match, so ids and SKUs need to be
 * unique.
 */
#include "store/billing/QelBillingSettings.h"

#include "foundation/QelLog.h"
#include "platform/assets/Resources.h"

#include <algorithm>

namespace zorbel {
namespace {

QelBillingSettings Load() {
    try {
        if (auto settings = Resources::LoadRecord<QelBillingSettings>("config/QelBillingSettings"))
            return *settings;
        QelLog::Error("The product catalogue is missing");
    } catch (const DataError& error) {
        QelLog::Exception(error);
    }
    return {};
}

} // namespace

// The static is filled on the first call and kept until the program ends, so an empty catalogue
// from a failed load is not retried.
QelBillingSettings& QelBillingSettings::Instance() {
    static QelBillingSettings instance = Load();
    return instance;
}

// The pointer leads into inAppProducts and is invalid once that vector is changed.
const InAppProduct* QelBillingSettings::GetProductById(const std::string& productId) const {
    const auto found = std::ranges::find(inAppProducts, productId, &InAppProduct::productId);
    if (found != inAppProducts.end())
        return &*found;
    QelLog::Error("Product not found: {}", productId);
    return nullptr;
}

// A missing product is logged twice, by GetProductById and again here.
std::string QelBillingSettings::GetProductSKU(const std::string& productId) const {
    if (const InAppProduct* product = GetProductById(productId))
        return product->androidSKU;
    QelLog::Error("Product not found : {}", productId);
    return {};
}

// Unlike GetProductById, a miss is silent here; GetProductIdBySKU does the logging.
const InAppProduct* QelBillingSettings::GetProductBySKU(const std::string& sku) const {
    const auto found = std::ranges::find(inAppProducts, sku, &InAppProduct::androidSKU);
    return found == inAppProducts.end() ? nullptr : &*found;
}

std::string QelBillingSettings::GetProductIdBySKU(const std::string& sku) const {
    if (const InAppProduct* product = GetProductBySKU(sku))
        return product->productId;
    QelLog::Error("Product not found : {}", sku);
    return {};
}

std::string QelBillingExtensions::Sku(const std::string& localId) {
    return QelBillingSettings::Instance().GetProductSKU(localId);
}

} // namespace zorbel
