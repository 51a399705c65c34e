/*
 * Feeds ready-made store answers to the adapters and checks what the rest of the game would see of
 * them. The first test drives the observer through its transaction callback and reads the log
 * beside it; the second builds a product and two transactions straight from store responses.
 */
#include "store/adapters/AmazonRecords.h"
#include "store/adapters/QelTransactionObserver.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

TEST(SecondPurchasePath, PassesOnAPurchaseWithoutLoggingItsToken) {
    LogCapture log;
    QelTransactionObserver observer;
    std::vector<std::string> completed;
    observer.onPurchaseComplete.Add(nullptr, [&](const UM_InAppTransaction& each) { completed.push_back(each.Id); });
    // Two of the three states reach the event, so the same id is expected twice.
    for (const auto state :
         {UM_TransactionState::Purchased, UM_TransactionState::Failed, UM_TransactionState::Deferred})
        observer.OnTransactionUpdated({.Id = "GPA.1",
                                       .ProductId = "games.zorbel.coins.small",
                                       .State = state,
                                       .PurchaseRecord = R"({"purchaseToken":"secret-token"})"});
    EXPECT_EQ(completed, (std::vector<std::string>{"GPA.1", "GPA.1"}));
    EXPECT_TRUE(log.Contains("order GPA.1, product games.zorbel.coins.small"));
    EXPECT_FALSE(log.Contains("secret-token"));
    EXPECT_EQ(QelBillingExtensions::LocalProductId(nullptr), "");
}

TEST(SecondPurchasePath, ReadsTheAmazonStoresAnswers) {
    UM_AmazonProduct product;
    // The bracketed suffix and the space before it are cut from the title.
    product.OnOverride({"games.zorbel.coins.small", "$0.99", "Small Coin Pouch (Zorbel)", "Fifty coins"});
    EXPECT_EQ(product.Title, "Small Coin Pouch");
    EXPECT_EQ(product.Id, "games.zorbel.coins.small");

    const UM_AmazonTransaction bought({AmazonPurchaseResponse::SUCCESSFUL, {"R-7", "games.zorbel.coins.small", {}}});
    EXPECT_EQ(bought.State, UM_TransactionState::Purchased);
    EXPECT_EQ(bought.OrderId(), "R-7");
    EXPECT_EQ(QelBillingExtensions::LocalProductId(&bought), "GemSmall");
    // A failed answer carries an empty receipt, so its order id is an empty text.
    const UM_AmazonTransaction failed({"FAILED", {}});
    EXPECT_EQ(failed.State, UM_TransactionState::Failed);
    EXPECT_EQ(failed.ErrorCode, 100);
    EXPECT_EQ(failed.OrderId(), "");
}

} // namespace
} // namespace zorbel::test
