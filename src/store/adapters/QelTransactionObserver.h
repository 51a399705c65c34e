#pragma once

#include "platform/scene/Event.h"
#include "store/adapters/InAppClient.h"

namespace zorbel {

/// Hears the second purchase path's transactions: it passes on each purchased, restored or failed one and finishes
/// it with the store.
class QelTransactionObserver {
public:
    Event<bool> onRestoreTransactionComplete;
    Event<const UM_InAppTransaction&> onPurchaseComplete;

    virtual ~QelTransactionObserver() = default;

    virtual void OnTransactionUpdated(const UM_InAppTransaction& transaction);
    virtual void OnRestoreTransactionsComplete(bool succeeded) { onRestoreTransactionComplete.Raise(succeeded); }

private:
    void Complete(const UM_InAppTransaction& transaction);
};

} // namespace zorbel
