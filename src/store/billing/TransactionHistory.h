#pragma once

#include "platform/core/Fields.h"

#include <string>
#include <vector>

namespace zorbel {

ENUM(PurchaseStatus, NONE, PURCHASED, AWARDED);

/// One transaction of the store: what it bought, and whether that was given.
struct BillingTransaction {
    std::string TransactionId;
    /// The game's own id of the product, not the store's.
    std::string ProductId;
    zorbel::PurchaseStatus PurchaseStatus = zorbel::PurchaseStatus::NONE;
    FIELDS(TransactionId, ProductId, PurchaseStatus)

    void SetPurchaseStatus(zorbel::PurchaseStatus status) { PurchaseStatus = status; }
};

/// Every transaction that the store has reported, oldest first, so that each is given once.
struct TransactionHistory {
    static constexpr const char* PP_KEY = "BillingManager.PastTransaction";
    /// The same history again, stored with it, in case the first cannot be read.
    static constexpr const char* COPY_KEY = "BillingManager.PastTransaction.Copy";

    std::vector<BillingTransaction> Transactions;
    FIELDS(Transactions)

    const std::vector<BillingTransaction>& Purchased() const { return Transactions; }
    std::vector<BillingTransaction> Awarded() const;
    bool PurchasedTransactionContains(const std::string& transactionId) const;
    bool AwardedTransactionContains(const std::string& transactionId) const;

    /// Records a purchase that the store reported. A transaction already known keeps its one record, and one that was
    /// given stays given, however often the store reports it again.
    void UpdatePurchasedTransactions(const std::string& transactionId, const std::string& localId);
    /// Marks the transaction given.
    void UpdateAwardedTransactions(const std::string& transactionId);
    /// The record of the transaction, if there is one. An empty id has none.
    BillingTransaction* GetProductFromTransactionId(const std::string& transactionId);

    /// The stored history joined with its copy: each transaction that either holds, given when either gave it, so
    /// that a history emptied or set back never pays again what its copy knows was paid. One that cannot be read is set
    /// aside under a key of its own and logged; an empty history when neither is there or can be read.
    static TransactionHistory Load();
    void Store() const;
};

} // namespace zorbel
