#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"

#include <string>

namespace zorbel {

ENUM(UM_TransactionState, Undefined, Purchased, Restored, Failed, Deferred);

/// A product as the second purchase path knows it.
struct UM_InAppProduct {
    std::string Id;
    std::string Price;
    std::string Title;
    std::string Description;
};

/// A transaction as the second purchase path reports it.
struct UM_InAppTransaction {
    std::string Id;
    /// The store's name of the product.
    std::string ProductId;
    UM_TransactionState State = UM_TransactionState::Undefined;
    DateTime Timestamp;
    int ErrorCode = 0;
    std::string ErrorMessage;
    /// The purchase record as the store sent it, with its token.
    std::string PurchaseRecord;
};

/// The second purchase path: a client that finishes what the store reported, beside the manager's own path. Nothing
/// in the game buys through it.
class UM_InAppClient {
public:
    virtual ~UM_InAppClient() = default;

    virtual bool IsAmazon() const { return false; }
    /// Tells the store that the game has what the transaction gave.
    virtual void FinishTransaction(const UM_InAppTransaction& transaction);
};

/// The client of the builds for the Amazon store.
class UM_AmazonInAppClient : public UM_InAppClient {
public:
    bool IsAmazon() const override { return true; }
};

/// Chooses the client of the second purchase path, once.
namespace Qel_InAppService {

inline constexpr const char* TEST_ITEM_PURCHASED = "android.test.purchased";
inline constexpr const char* TEST_ITEM_UNAVAILABLE = "android.test.item_unavailable";

/// The Amazon client on the Amazon store's Android builds, else the default one; the same one afterwards.
UM_InAppClient& Client();
/// The client of the builds for other stores.
UM_InAppClient& DefaultClient();

} // namespace Qel_InAppService

namespace QelBillingExtensions {
/// The game's own id of the transaction's product; empty without one.
std::string LocalProductId(const UM_InAppTransaction* transaction);
} // namespace QelBillingExtensions

} // namespace zorbel
