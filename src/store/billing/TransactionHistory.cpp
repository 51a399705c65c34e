#include "store/billing/TransactionHistory.h"

#include "foundation/QelLog.h"
#include "platform/core/Json.h"
#include "platform/storage/Prefs.h"

#include <algorithm>

namespace zorbel {

std::vector<BillingTransaction> TransactionHistory::Awarded() const {
    std::vector<BillingTransaction> awarded;
    std::ranges::copy_if(Transactions, std::back_inserter(awarded), [](const BillingTransaction& transaction) {
        return transaction.PurchaseStatus == PurchaseStatus::AWARDED;
    });
    return awarded;
}

bool TransactionHistory::PurchasedTransactionContains(const std::string& transactionId) const {
    return std::ranges::find(Transactions, transactionId, &BillingTransaction::TransactionId) != Transactions.end();
}

bool TransactionHistory::AwardedTransactionContains(const std::string& transactionId) const {
    return std::ranges::any_of(Transactions, [&](const BillingTransaction& transaction) {
        return transaction.TransactionId == transactionId && transaction.PurchaseStatus == PurchaseStatus::AWARDED;
    });
}

void TransactionHistory::UpdatePurchasedTransactions(const std::string& transactionId, const std::string& localId) {
    if (BillingTransaction* known = GetProductFromTransactionId(transactionId)) {
        if (known->PurchaseStatus != PurchaseStatus::AWARDED)
            known->PurchaseStatus = PurchaseStatus::PURCHASED;
        return;
    }
    Transactions.push_back({transactionId, localId, PurchaseStatus::PURCHASED});
}

void TransactionHistory::UpdateAwardedTransactions(const std::string& transactionId) {
    const auto found = std::ranges::find(Transactions, transactionId, &BillingTransaction::TransactionId);
    if (found != Transactions.end())
        found->PurchaseStatus = PurchaseStatus::AWARDED;
}

BillingTransaction* TransactionHistory::GetProductFromTransactionId(const std::string& transactionId) {
    if (transactionId.empty())
        return nullptr;
    const auto found = std::ranges::find(Transactions, transactionId, &BillingTransaction::TransactionId);
    return found == Transactions.end() ? nullptr : &*found;
}

TransactionHistory TransactionHistory::Load() {
    if (!Prefs::HasKey(PP_KEY))
        return {};
    try {
        return FromValue<TransactionHistory>(Json::Parse(Prefs::GetString(PP_KEY)));
    } catch (const DataError& error) {
        QelLog::Error("The transaction history cannot be read: {}", error.what());
        return {};
    }
}

void TransactionHistory::Store() const {
    Prefs::SetString(PP_KEY, Json::Write(ToValue(*this)));
}

} // namespace zorbel
