/*
 * Converts the Amazon store's product descriptions and purchase answers into the records of the
 * second purchase path.
 */
#include "store/adapters/AmazonRecords.h"

#include <regex>

namespace zorbel {

void UM_AmazonProduct::OnOverride(const AmazonProductData& data) {
    Id = data.sku;
    Price = data.price;
    // The match is greedy, from the first " (" to the last ")": "Coins (Big) Pack (Zorbel)"
    // becomes "Coins".
    Title = data.title.empty() ? data.title : std::regex_replace(data.title, std::regex(R"( \(.*\))"), "");
    Description = data.description;
}

UM_AmazonTransaction::UM_AmazonTransaction(const AmazonPurchaseResponse& response) {
    if (response.status == AmazonPurchaseResponse::SUCCESSFUL) {
        m_purchase = response.receipt;
        Id = m_purchase->receiptId;
        ProductId = m_purchase->sku;
        State = UM_TransactionState::Purchased;
        Timestamp = m_purchase->purchaseDate;
        return;
    }
    // Any other status counts as a failure, and `m_purchase` stays empty, so `OrderId` returns an
    // empty string.
    State = UM_TransactionState::Failed;
    ErrorCode = FAILED_CODE;
    ErrorMessage = "Amazon Purchase Failed";
}

} // namespace zorbel
