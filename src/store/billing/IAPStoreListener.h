#pragma once

#include "platform/scene/Event.h"
#include "platform/services/AppStore.h"

#include <memory>
#include <string>
#include <vector>

namespace zorbel {

/// Stands between the purchase manager and the app store: it starts the store, starts purchases and passes on what
/// the store answers.
class IAPStoreListener {
public:
    Event<bool, AppStore::InitFailure> StoreListenerInitialized;
    Event<const AppStore::Purchase&> onPurchaseComplete;
    Event<const AppStore::Product&, AppStore::PurchaseFailure> onPurchaseFail;

    bool isInitialized() const { return initialized; }
    AppStore& StoreController() const { return AppStore::Get(); }

    void Init(std::vector<AppStore::ProductDefinition> products);
    /// The store's answers.
    void OnInitialized();
    void OnInitializeFailed(AppStore::InitFailure reason);
    /// A failure that the store explains in words: only logged, the manager is not told.
    void OnInitializeFailed(AppStore::InitFailure reason, const std::string& message);
    /// A purchase that the store completed, handed on to the manager.
    void ProcessPurchase(const AppStore::Purchase& purchase);
    void OnPurchaseFailed(const AppStore::Product& product, AppStore::PurchaseFailure reason);
    void BuyProductID(const std::string& productId);
    void RestoreTransactions();

    IAPStoreListener() = default;
    IAPStoreListener(const IAPStoreListener&) = delete;
    IAPStoreListener& operator=(const IAPStoreListener&) = delete;
    ~IAPStoreListener() { *alive = false; }

private:
    bool initialized = false;
    /// The store may answer after the listener is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace zorbel
