/*
 * Hands products to the platform's store and turns its answers into events. `Init` comes first:
 * until the store reports success, `BuyProductID` and `RestoreTransactions` log an error and do
 * nothing else.
 */
#include "store/IAPStoreListener.h"

#include "foundation/QelLog.h"
#include "platform/device/Device.h"

namespace zorbel {

// Each callback keeps its own copy of `alive` and tests it before touching a member through
// `this`, since the store may answer late.
void IAPStoreListener::Init(std::vector<AppStore::ProductDefinition> products) {
    AppStore::Get().Initialize(
        std::move(products),
        {.initialized =
             [this, alive = alive](bool succeeded, AppStore::InitFailure reason) {
                 if (!*alive)
                     return;
                 if (succeeded) {
                     QelLog::Info("IAPStoreListener initialized successfully");
                     initialized = true;
                 }
                 // Raised on failure as well, with the reason. `initialized` is set beforehand, so
                 // a handler may start a purchase at once.
                 StoreListenerInitialized.Raise(succeeded, reason);
             },
         .purchased =
             [this, alive = alive](const AppStore::Purchase& purchase) {
                 if (!*alive)
                     return;
                 QelLog::Dbg("{} : transaction {}", Device::IsAndroid() ? "Android" : "iOS",
                             purchase.product.definition.id);
                 onPurchaseComplete.Raise(purchase);
             },
         .failed =
             [this, alive = alive](const AppStore::Product& product, AppStore::PurchaseFailure reason) {
                 if (*alive)
                     onPurchaseFail.Raise(product, reason);
             }});
}

void IAPStoreListener::BuyProductID(const std::string& productId) {
    QelLog::Dbg("product id :- {}", productId);
    if (!initialized) {
        QelLog::Error("Purchase Failed, not initialized");
        return;
    }
    // The first product with this id decides: it is either bought or logged as unavailable. An
    // unknown id falls through to the last log, which carries an empty id. A purchase's outcome
    // arrives later, through `onPurchaseComplete` or `onPurchaseFail`.
    for (const AppStore::Product& product : AppStore::Get().Products())
        if (product.definition.id == productId) {
            if (product.availableToPurchase)
                return AppStore::Get().InitiatePurchase(productId);
            QelLog::Error("Purchase Failed, backed out {} {}", productId, product.availableToPurchase);
            return;
        }
    QelLog::Error("Purchase Failed, backed out {} {}", "", false);
}

void IAPStoreListener::RestoreTransactions() {
    if (!initialized) {
        QelLog::Error("Purchase Failed, not initialized");
        return;
    }
    AppStore::Get().RestoreTransactions([](bool) {});
}

} // namespace zorbel
