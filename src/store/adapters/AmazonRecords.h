#pragma once

#include "store/adapters/InAppClient.h"

#include <optional>

namespace zorbel {

/// What the Amazon store says of a product.
struct AmazonProductData {
    std::string sku;
    std::string price;
    std::string title;
    std::string description;
};

/// What the Amazon store answers to a purchase.
struct AmazonPurchaseResponse {
    static constexpr const char* SUCCESSFUL = "SUCCESSFUL";

    struct Receipt {
        std::string receiptId;
        std::string sku;
        DateTime purchaseDate;
    };

    std::string status;
    Receipt receipt;
};

/// A product of the second purchase path, filled from the Amazon store's description.
struct UM_AmazonProduct : UM_InAppProduct {
    /// Takes the description's fields; a title loses its trailing part in brackets, " (Zorbel)" and the like.
    void OnOverride(const AmazonProductData& data);
};

/// A transaction of the second purchase path, made from the Amazon store's answer.
struct UM_AmazonTransaction : UM_InAppTransaction {
    static constexpr int FAILED_CODE = 100;

    /// The store's purchase that it wraps, on success.
    std::optional<AmazonPurchaseResponse::Receipt> m_purchase;

    explicit UM_AmazonTransaction(const AmazonPurchaseResponse& response);
    std::string OrderId() const { return m_purchase ? m_purchase->receiptId : std::string(); }
};

} // namespace zorbel
