#include "store/billing/TransactionHistory.h"

#include "foundation/QelLog.h"
#include "platform/core/Json.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <optional>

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

namespace {

/// The history stored under `key`; none when the key holds none. Throws DataError when it cannot be read.
std::optional<TransactionHistory> Stored(std::string_view key) {
    if (!Prefs::HasKey(key))
        return std::nullopt;
    const Value record = Json::Parse(Prefs::GetString(key));
    if (record.IsNull())
        return std::nullopt;
    return FromValue<TransactionHistory>(record);
}

/// Moves what `key` holds to a key of its own, "KEY-damaged-N", which nothing writes again, and answers that key.
std::string SetAside(std::string_view key) {
    for (int number = 1;; ++number)
        if (std::string kept = fmt::format("{}-damaged-{}", key, number); !Prefs::HasKey(kept)) {
            Prefs::Set(kept, Prefs::Get(key));
            Prefs::DeleteKey(key);
            return kept;
        }
}

/// The history under `key`, or what kept it from being read, which is then set aside.
std::optional<TransactionHistory> Read(std::string_view key, std::string& damage) {
    try {
        return Stored(key);
    } catch (const DataError& error) {
        damage = fmt::format("{}; it is kept as \"{}\"", error.what(), SetAside(key));
        return std::nullopt;
    }
}

} // namespace

TransactionHistory TransactionHistory::Load() {
    std::string damage, copyDamage;
    if (auto history = Read(PP_KEY, damage))
        return std::move(*history);
    // The copy is a second witness of what was paid, so that the loss of the history never pays anything twice.
    auto copy = Read(COPY_KEY, copyDamage);
    if (!damage.empty())
        QelLog::Error("The transaction history cannot be read: {}. {}", damage,
                      copy ? "Its copy is read." : "It starts empty.");
    else if (copy)
        QelLog::Warn("The transaction history is missing, so its copy is read");
    if (!copyDamage.empty())
        QelLog::Error("The copy of the transaction history cannot be read: {}", copyDamage);
    return copy.value_or(TransactionHistory());
}

void TransactionHistory::Store() const {
    const std::string text = Json::Write(ToValue(*this));
    Prefs::SetString(PP_KEY, text);
    Prefs::SetString(COPY_KEY, text);
}

} // namespace zorbel
