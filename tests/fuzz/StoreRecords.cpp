// The records of the store and of the rewards that the game keeps in its preference store: the purchase history, the
// piggy banks, the sales, the pending gifts, the chest and the packs' daily coins.
#include "Fuzzing.h"
#include "rewards/GiftUI.h"
#include "rewards/chest/BubbleChestRules.h"
#include "rewards/daily/DailyPackRewardData.h"
#include "store/billing/TransactionHistory.h"
#include "store/piggy/GoldPiggyBankModel.h"
#include "store/piggy/PiggyBankManager.h"
#include "store/sales/DailySale.h"

// The same text is offered to eight record types in turn. The callbacks compare no results; they
// call what the game would ask of such a record, so that a crash or an escaping exception shows an
// input that a model cannot handle.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const std::string_view text = fuzzing::Text(data, size);
    fuzzing::ReadRecord<TransactionHistory>(text, [](TransactionHistory& history) {
        // The look-ups finish before the two updates below, so the list is not changed while it is
        // walked.
        for (const BillingTransaction& transaction : history.Awarded())
            (void)history.AwardedTransactionContains(transaction.TransactionId);
        // Both updates use the id "fuzz", so the award follows a purchase of the same transaction,
        // on top of whatever history was read.
        history.UpdatePurchasedTransactions("fuzz", "coins_1");
        history.UpdateAwardedTransactions("fuzz");
    });
    fuzzing::ReadRecord<PiggyBankModel>(text, [](PiggyBankModel& piggy) {
        (void)piggy.IsLive();
        (void)piggy.IsEnded();
        piggy.AddCoins(5);
    });
    fuzzing::ReadRecord<GoldPiggyBankModel>(text, [](GoldPiggyBankModel& piggy) {
        (void)piggy.IsFull();
        // Expiry is asked only of a bank that has a window.
        if (piggy.HasWindow())
            (void)piggy.IsExpired();
        piggy.AddCoins(5);
    });
    fuzzing::ReadRecord<std::vector<DailySale::SaleInfo>>(text, [](const std::vector<DailySale::SaleInfo>& sales) {
        // Validity comes first: the times and texts are asked only of a sale that passes it. An
        // empty list passes through without a call.
        for (const DailySale::SaleInfo& sale : sales)
            if (sale.IsValid()) {
                (void)sale.IsActive();
                (void)sale.CanShowInShop();
                (void)sale.TimeRemaining();
                (void)sale.DurationText();
                (void)sale.NotificationMessage();
            }
    });
    fuzzing::ReadRecord<GiftUI::Gifts>(text, [](const GiftUI::Gifts& gifts) {
        for (const GiftReward& gift : gifts)
            (void)gift.ToString();
    });
    // Count and threshold go to the rules just as the record holds them, with no check in between.
    fuzzing::ReadRecord<BubbleChestRewardData>(text, [](const BubbleChestRewardData& chest) {
        (void)BubbleChestRules::Chests(chest.BubbleCountForChest, chest.BubbleCountThreshold);
        (void)BubbleChestRules::Remainder(chest.BubbleCountForChest, chest.BubbleCountThreshold);
    });
    // The day asked about is worked out from the record's own purchase date, not taken from a
    // fixed range.
    fuzzing::ReadRecord<DailyWelcomePackRewardData>(text, [](const DailyWelcomePackRewardData& pack) {
        (void)pack.IsAllRewardGiven();
        (void)pack.IsRewardPending(pack.DaysSincePurchase());
    });
    fuzzing::ReadRecord<DailyPremiumPackRewardData>(text, [](const DailyPremiumPackRewardData& pack) {
        (void)pack.IsAllRewardGiven();
        (void)pack.IsRewardPending(pack.DaysSincePurchase());
    });
    return 0;
}
