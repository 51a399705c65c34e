/*
 * Takes a settled transaction through two steps: the listeners of `onPurchaseComplete` hear it,
 * then a client finishes it with the store. Purchased and restored ones go through `Complete`;
 * failed ones take the same steps without its log lines, so listeners must read `State` to tell
 * them apart.
 */
#include "store/adapters/QelTransactionObserver.h"

#include "foundation/QelLog.h"
#include "platform/device/Device.h"

namespace zorbel {

void QelTransactionObserver::OnTransactionUpdated(const UM_InAppTransaction& transaction) {
    if (!Qel_InAppService::Client().IsAmazon())
        QelLog::Info("Transaction {}: {} of {} at {}", transaction.Id, EnumName(transaction.State),
                     transaction.ProductId, transaction.Timestamp.ToString());
    switch (transaction.State) {
    case UM_TransactionState::Purchased:
    case UM_TransactionState::Restored: return Complete(transaction);
    case UM_TransactionState::Failed:
        onPurchaseComplete.Raise(transaction);
        Qel_InAppService::DefaultClient().FinishTransaction(transaction);
        return;
    // Undefined and deferred transactions are not settled yet, so they are neither raised nor
    // finished.
    default: return;
    }
}

void QelTransactionObserver::Complete(const UM_InAppTransaction& transaction) {
    // The store's record carries the purchase's token, which stays out of the log: its order and product say enough.
    if (Device::IsIos())
        QelLog::Info("Transaction {} with a receipt of {} characters", transaction.Id,
                     transaction.PurchaseRecord.size());
    else if (!Qel_InAppService::Client().IsAmazon())
        QelLog::Info("Purchase of order {}, product {}", transaction.Id, transaction.ProductId);
    // Listeners run before the store is told, so whatever they do happens while the transaction is
    // still open.
    onPurchaseComplete.Raise(transaction);
    Qel_InAppService::Client().FinishTransaction(transaction);
}

} // namespace zorbel
