/*
 * Hands the product list to the app store and turns the store's answers into events that others
 * subscribe to. Init must come first, since purchases and restores are refused until the store has
 * reported success and set the initialized flag. A purchase request only starts here; its outcome
 * returns through the callbacks registered in Init. Those callbacks share the alive flag with the
 * listener, which clears it on destruction.
 */
#include "store/billing/IAPStoreListener.h"

#include "foundation/QelLog.h"
#include "platform/device/Device.h"

namespace zorbel {

void IAPStoreListener::Init(std::vector<AppStore::ProductDefinition> products) {
    AppStore::Get().Initialize(
        std::move(products),
        {.initialized =
             [this, alive = alive](bool succeeded, AppStore::InitFailure reason) {
                 // The lambda holds its own share of the flag, so it can be read even when the
                 // listener is destroyed. It must be tested before any member is touched, because
                 // `this` would dangle by then.
                 if (*alive)
                     succeeded ? OnInitialized() : OnInitializeFailed(reason);
             },
         .purchased =
             [this, alive = alive](const AppStore::Purchase& purchase) {
                 if (*alive)
                     ProcessPurchase(purchase);
             },
         .failed =
             [this, alive = alive](const AppStore::Product& product, AppStore::PurchaseFailure reason) {
                 if (*alive)
                     OnPurchaseFailed(product, reason);
             }});
}

void IAPStoreListener::OnInitialized() {
    QelLog::Info("IAPStoreListener initialized successfully");
    // Set before the event is raised, so that a handler which buys at once is not refused by
    // BuyProductID.
    initialized = true;
    StoreListenerInitialized.Raise(true, AppStore::InitFailure::None);
}

void IAPStoreListener::OnInitializeFailed(AppStore::InitFailure reason) {
    StoreListenerInitialized.Raise(false, reason);
}

void IAPStoreListener::OnInitializeFailed(AppStore::InitFailure reason, const std::string& message) {
    QelLog::Error("Initialization failed: {} message: {}", EnumName(reason), message);
}

void IAPStoreListener::ProcessPurchase(const AppStore::Purchase& purchase) {
    QelLog::Dbg("{} : transaction {}", Device::PlatformName(), purchase.product.definition.id);
    // The store hears that it is complete only once the award is stored, on a later frame.
    onPurchaseComplete.Raise(purchase);
}

void IAPStoreListener::OnPurchaseFailed(const AppStore::Product& product, AppStore::PurchaseFailure reason) {
    onPurchaseFail.Raise(product, reason);
}

// Takes the game's own id, as it stands in definition.id. A refusal is only logged and raises no
// onPurchaseFail, so a caller must not wait for an event after one.
void IAPStoreListener::BuyProductID(const std::string& productId) {
    QelLog::Dbg("product id :- {}", productId);
    if (!initialized) {
        QelLog::Error("Purchase Failed, not initialized");
        return;
    }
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
    // The callback drops the store's success flag, so nothing here reports whether the restore
    // worked.
    AppStore::Get().RestoreTransactions([](bool) {});
}

} // namespace zorbel
