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

/// The history with what `other` holds besides: its transactions that the history lacks, and the mark of those that it
/// gave. Whether anything was added.
bool Join(TransactionHistory& history, const TransactionHistory& other) {
    bool added = false;
    for (const BillingTransaction& transaction : other.Transactions) {
        BillingTransaction* known = history.GetProductFromTransactionId(transaction.TransactionId);
        if (!known) {
            history.Transactions.push_back(transaction);
            added = true;
        } else if (transaction.PurchaseStatus == PurchaseStatus::AWARDED &&
                   known->PurchaseStatus != PurchaseStatus::AWARDED) {
            known->PurchaseStatus = PurchaseStatus::AWARDED;
            added = true;
        }
    }
    return added;
}

} // namespace

TransactionHistory TransactionHistory::Load() {
    std::string damage, copyDamage;
    auto history = Read(PP_KEY, damage);
    // The copy is a second witness of what was paid, so that the loss of the history never pays anything twice: also
    // a history that reads but holds less, as one emptied or set back.
    auto copy = Read(COPY_KEY, copyDamage);
    if (!damage.empty())
        QelLog::Error("The transaction history cannot be read: {}. {}", damage,
                      copy ? "Its copy is read." : "It starts empty.");
    else if (!history && copy)
        QelLog::Warn("The transaction history is missing, so its copy is read");
    if (!copyDamage.empty())
        QelLog::Error("The copy of the transaction history cannot be read: {}", copyDamage);
    if (!history || !copy)
        return history ? std::move(*history) : copy.value_or(TransactionHistory());
    // The one that holds more first, so that its order of purchases stands.
    const bool sizesDiffer = history->Transactions.size() != copy->Transactions.size();
    if (history->Transactions.size() < copy->Transactions.size())
        std::swap(history, copy);
    if (Join(*history, *copy) || sizesDiffer)
        QelLog::Warn("The transaction history and its copy differ, so it holds what either holds, and what either "
                     "gave stays given");
    return std::move(*history);
}

void TransactionHistory::Store() const {
    const std::string text = Json::Write(ToValue(*this));
    Prefs::SetString(PP_KEY, text);
    Prefs::SetString(COPY_KEY, text);
}

} // namespace zorbel
