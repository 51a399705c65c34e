/*
 * Drives the billing manager against the local store and checks that a paid product is given once,
 * whatever happens to the stored records. A purchase runs from Purchase() to the store's sheet,
 * its answer, the award, the stored history and last the confirmation, after which the store no
 * longer holds it. Tests that loop over kinds of damage write the store's file or the history's
 * preference keys first, then start the manager in a child process and judge it by coins, records
 * and log. The others call the catalogue, Award(), the streak rules or the receipt parser
 * directly.
 */
#include "store/billing/BillingManager.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Resources.h"
#include "platform/net/Network.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "store/billing/QelBillingSettings.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using Ids = BillingManager::Ids;

/// The manager, connected to the local store.
Ref<BillingManager> Connected() {
    // The network has to be on before the wait, since the connection is what the wait looks for. A
    // failed wait is reported with EXPECT because ASSERT cannot be used in a function that returns
    // a value; the caller goes on with an unconnected manager.
    Network::SetEnabled(true);
    const auto billing = BillingManager::Instance();
    EXPECT_TRUE(RunUntil([] { return BillingManager::IsBillingConnected(); }, 5));
    return billing;
}

/// Buys on the store's sheet, and lets the store's answer and its confirmation arrive.
void BuyOnSheet(const std::string& localId) {
    // A failed ASSERT here leaves this helper but not the test that called it, so callers still
    // have to check the coins or records themselves. The frames at the end are needed because the
    // answer and the confirmation are not handled inside AnswerSheet().
    BillingManager::Instance()->Purchase(localId, "Test");
    ASSERT_TRUE(AppStore::Get().OpenSheet());
    AppStore::Get().AnswerSheet(AppStore::PurchaseFailure::None);
    RunFrames(3);
}

// Builds what the store would deliver, so that Award() can be called without a sheet. Type 0 is
// the consumable kind, which is refused once its transaction id was paid; pass 1 for a product
// that is given again at each restore.
QelPurchaseEventArgs Record(const std::string& localId, const std::string& transactionId, int type = 0) {
    return {.ProductId = QelBillingExtensions::Sku(localId),
            .ProductName = localId,
            .TransactionId = transactionId,
            .LocalProductId = localId,
            .PurchasedProductType = type};
}

// The pairs are coins and percent before, coins after. 2800 raised by 5 percent is 2940 on paper,
// but 1.05 in single precision lies slightly below its true value, so the product falls just short
// and is cut to 2939. At 10 percent the factor lies slightly above, and 3080 and 572 come out
// whole. Computing in double precision or rounding would change what players get. The four other
// amounts must stay at 2.
TEST(Currency, ASaleRaisesOnlyTheCoinsInSinglePrecision) {
    const std::pair<int, int> raised[][2] = {{{2800, 5}, {2939, 0}}, {{2800, 10}, {3080, 0}}, {{520, 10}, {572, 0}}};
    for (const auto& [before, after] : raised) {
        Currency pack = Currency::FromBundle(before.first, 2, 2, 2, 2);
        pack.AddGoldSale(before.second);
        EXPECT_EQ(pack, Currency::FromBundle(after.first, 2, 2, 2, 2)) << before.first << " at " << before.second;
    }
    // The 250 passed in comes back as 100 hours, so the figure is limited and not stored as given.
    EXPECT_EQ(Currency::FromBoost(1, 2, 3, 250).InfiniteLifeHours, 100);
}

TEST(Catalogue, KnowsEveryLiveProductWithAStorePriceAndConsumesWhatHoldsSomething) {
    const auto listing = Resources::LoadDocument("config/AppStore");
    ASSERT_TRUE(listing);
    const auto& rows = QelBillingSettings::Instance().inAppProducts;
    EXPECT_EQ(rows.size(), 23u);
    for (const InAppProduct& row : rows) {
        EXPECT_FALSE(row.androidSKU.empty()) << row.productId;
        // Stays null when no entry of the store's listing has this row's SKU, which is how a
        // product without a price is found.
        const Value* priced = nullptr;
        for (const Value& entry : listing->Find("products")->AsArray())
            if (entry.Find("sku")->AsText() == row.androidSKU)
                priced = &entry;
        EXPECT_TRUE(priced) << row.productId << " has no price in the store";
        // Whatever holds coins or items must be consumable (type 0). A non-consumable is given
        // again at each restore, so contents in one would be paid out again and again.
        const Currency contents = AppConfig::GetOrigRewardNumber(row.productId);
        if (contents != Currency::Empty())
            EXPECT_EQ(row.ProductType, 0) << row.productId;
    }
}

TEST(Catalogue, EachProductHasItsTierAndContents) {
    // These 22 products and the Christmas pack below come to 23, the number of rows counted in the
    // test above; a new product needs a line here as well.
    const struct {
        const char* id;
        int tier;
        Currency contents;
    } products[] = {
        {Ids::GOLD_S, 1, Currency::FromGold(50)},
        {Ids::GOLD_M, 5, Currency::FromGold(250)},
        {Ids::GOLD_L, 10, Currency::FromGold(520)},
        {Ids::GOLD_XL, 20, Currency::FromGold(1060)},
        {Ids::GOLD_XXL, 50, Currency::FromGold(2800)},
        {Ids::WELCOME_PACK, 5, Currency::FromBoost(1, 3, 3, 2, 2)},
        {Ids::WELCOME_PACK_1, 3, Currency::FromBoost(1, 3, 3, 2, 2)},
        {Ids::PREMIUM_PACK, 25, Currency::FromBoost(5, 25, 25, 25)},
        {Ids::LEVELUP_1, 1, Currency::Empty()},
        {Ids::LEVELUP_2, 2, Currency::Empty()},
        {Ids::LEVELUP_5, 3, Currency::Empty()},
        {Ids::LEVELUP_10, 5, Currency::Empty()},
        {Ids::INDEPENDENCE_PACK, 10, Currency::FromBoost(3, 11, 11, 25)},
        {Ids::STARTER_PACK, 5, Currency::FromBoost(1, 5, 5, 5)},
        {Ids::PREMIUM_CHARACTER_ZIR, 5, Currency::Empty()},
        {Ids::PIGGY_BANK, 5, Currency::Empty()},
        {Ids::PIGGY_BANK_DEAL, 1, Currency::Empty()},
        {Ids::ZIDIVUV_IRIR, 5, Currency::Empty()},
        {Ids::MINI_PACK, 3, Currency::FromBundle(0, 2, 2, 2, 2)},
        {Ids::SUPER_PACK, 5, Currency::FromBundle(250, 1, 1, 1, 1)},
        {Ids::MEGA_PACK, 8, Currency::FromBundle(300, 2, 2, 2, 2)},
        {Ids::ULTRA_PACK, 16, Currency::FromBundle(1000, 3, 3, 3, 3)},
    };
    const LogCapture log;
    for (const auto& [id, tier, contents] : products) {
        EXPECT_EQ(BillingManager::GetTier(id), tier) << id;
        EXPECT_EQ(BillingManager::Instance()->GetOrigRewardNumber(id), contents) << id;
    }
    // Checked outside the table because this pack has no tier: GetTier() would log an error for
    // it, and the check for an empty error list would fail. Reading its contents logs nothing.
    EXPECT_EQ(BillingManager::Instance()->GetOrigRewardNumber(Ids::CHRISTMAS_PACK), Currency::FromBoost(3, 10, 10, 25));
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

// The base is 50 coins for each tier, so tier 20 gives 1000. The discount is the extra over that
// base: 520 against 500 is 4 percent, 1060 against 1000 is 6, and 2800 against 2500 is 12. A pack
// without coins gets 0. The one error expected at the end comes from asking for the Christmas
// pack's tier, so none of the other calls may log one.
TEST(Catalogue, TiersAndDiscountsFollowTheCoinPacks) {
    LogCapture log;
    const auto billing = BillingManager::Instance();
    EXPECT_EQ(BillingManager::GetTier(Ids::CHRISTMAS_PACK), 0);
    EXPECT_EQ(billing->GetBaseGems(Ids::GOLD_XL), 1000);
    EXPECT_EQ(billing->GetMaximumPiggyCoinToBreak(), 500);
    std::vector<int> discounts;
    for (const char* id : {Ids::GOLD_S, Ids::GOLD_M, Ids::GOLD_L, Ids::GOLD_XL, Ids::GOLD_XXL})
        discounts.push_back(billing->GetDiscountPercentage(id, false));
    EXPECT_EQ(discounts, (std::vector{0, 0, 4, 6, 12}));
    EXPECT_EQ(billing->GetDiscountPercentage(Ids::MINI_PACK, false), 0);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Invalid ProductId: ChristmasPack"});
}

TEST(Purchase, OnTheStoresSheetPaysOnceAndRecordsOnce) {
    SetHighestLevel(11);
    // Lives are spent first so that the full count checked after the purchase shows a refill and
    // not the starting state.
    ItemManager::Instance()->SpendLife(3);
    const int gems = ItemManager::Gems;
    std::vector<std::string> awarded;
    BillingManager::ProductAwarded.Add(nullptr, [&](const std::string& id) { awarded.push_back(id); });
    const auto billing = Connected();
    EXPECT_EQ(BillingManager::GetPrice(Ids::GOLD_L), "$9.99");

    BuyOnSheet(Ids::GOLD_L);
    EXPECT_FALSE(billing->IsProcessing());
    EXPECT_EQ(awarded, std::vector<std::string>{Ids::GOLD_L});
    EXPECT_EQ(ItemManager::Gems, gems + 520);
    EXPECT_EQ(ItemManager::Lifes, ItemManager::CapOfLife());
    // ASSERT stops the test here if the history is empty, since the next lines read its first
    // record.
    ASSERT_EQ(billing->PastTransactions.Transactions.size(), 1u);
    EXPECT_EQ(billing->PastTransactions.Transactions[0].PurchaseStatus, PurchaseStatus::AWARDED);
    // Stored with the award, and only then confirmed to the store.
    EXPECT_EQ(TransactionHistory::Load().Awarded().size(), 1u);
    EXPECT_TRUE(AppStore::Get().Holdings().empty());
    // The store forgets the pouch, but keeps a record that it was given: a witness beside the history.
    EXPECT_TRUE(AppStore::Get().HasFinished(billing->PastTransactions.Transactions[0].TransactionId));
}

TEST(Purchase, ThatIsCancelledHoldsTheGuardForItsFiveSeconds) {
    const auto billing = Connected();
    const int gems = ItemManager::Gems;
    billing->Purchase(Ids::GOLD_S, "Test");
    AppStore::Get().AnswerSheet(AppStore::PurchaseFailure::UserCancelled);
    RunSeconds(1);
    // The capture starts after the cancelled purchase, so the list holds just the error of the
    // second attempt. That attempt is turned away before it reaches the store, which is why no
    // sheet is open.
    LogCapture log;
    billing->Purchase(Ids::GOLD_S, "Test");
    EXPECT_EQ(log.errors,
              std::vector<std::string>{"BillingManager is still processing and you are trying to buy item"});
    EXPECT_FALSE(AppStore::Get().OpenSheet());
    // With the second already run, this makes 5.1 seconds, just past the end of the guard.
    RunSeconds(4.1);
    EXPECT_FALSE(billing->IsProcessing());
    EXPECT_EQ(ItemManager::Gems, gems);
    EXPECT_TRUE(billing->PastTransactions.Transactions.empty());
}

/// What the store remembers from an earlier life: one small coin pouch answered with this id and not yet confirmed,
/// and the counter of its orders.
std::string StoreHeld(const std::string& transactionId, std::int64_t lastOrder) {
    // The doubled braces are fmt's way to write a single one. The values go in as the counter
    // first and the id second, the reverse of the parameters. Other tests rely on this exact text:
    // one inserts a field before the last brace, another searches for whole fields to replace, so
    // a change of spacing or names here must be made there too.
    return fmt::format(R"({{"storeKey":"0badf00d","lastOrder":{},"holdings":[{{"transactionId":"{}",)"
                       R"("storeSpecificId":"games.zorbel.coins.small","type":0,"pending":true,"receipt":""}}]}})",
                       lastOrder, transactionId);
}

// Set before any test runs, so DataFolder() must already give its answer at program start.
const std::filesystem::path STORE_FILE = DataFolder() / "services/app-store.json";

TEST(Purchase, ThatTheStoreAnsweredIsDeliveredFromItsCopyWhenItsFileIsDamaged) {
    const std::string held = StoreHeld("LOCAL.0badf00d.000001", 1);
    ASSERT_TRUE(Files::Write(DataFolder() / "services/app-store-copy.json", held));
    // Half of the text is no longer valid JSON, so the pouch can come only from the whole copy
    // written above. Both files have to be in place before the manager connects to the store.
    ASSERT_TRUE(Files::Write(STORE_FILE, held.substr(0, held.size() / 2)));
    const int gems = ItemManager::Gems;
    LogCapture log;
    const auto billing = Connected();
    RunFrames(3);
    EXPECT_EQ(ItemManager::Gems, gems + 50);
    EXPECT_TRUE(billing->PastTransactions.AwardedTransactionContains("LOCAL.0badf00d.000001"));
    EXPECT_TRUE(AppStore::Get().Holdings().empty());
    EXPECT_TRUE(log.Contains("app-store.json is broken"));
    // The broken text is kept byte for byte under a numbered name, while the purchase goes on from
    // the copy.
    EXPECT_EQ(Files::Read(DataFolder() / "services/app-store-damaged-1.json"), held.substr(0, held.size() / 2));
}

// The handler reads the store's file at the very moment of the award. A missing file is recorded
// as an empty text, in which the id cannot be found, so it fails the last check instead of going
// unnoticed.
TEST(Purchase, IsAnsweredOnlyOnceTheStoresRecordOfItReadsBackFromItsFile) {
    std::vector<std::string> storeFileAtAward;
    BillingManager::ProductAwarded.Add(
        nullptr, [&](const std::string&) { storeFileAtAward.push_back(Files::Read(STORE_FILE).value_or("")); });
    const auto billing = Connected();
    BuyOnSheet(Ids::GOLD_S);
    ASSERT_EQ(storeFileAtAward.size(), 1u);
    ASSERT_EQ(billing->PastTransactions.Transactions.size(), 1u);
    EXPECT_NE(storeFileAtAward[0].find(billing->PastTransactions.Transactions[0].TransactionId), std::string::npos);
}

TEST(Purchase, NeverGetsTheIdOfAnEarlierOneWhateverTheStoresCounterSays) {
    // The store was started afresh, under the same clock, or its counter was set back or damaged; the history holds
    // the purchases that it answered before.
    struct Case {
        const char* name;
        std::int64_t lastOrder;
        const char* held;
        /// The order of the first new purchase: after the highest that the store holds, or after 0.
        int next;
    };
    // Where the store holds order 6, its counter of 1 is passed over and the next order is 7.
    // Counters of 0, -3 and the largest 64-bit number all lead to order 1, so a negative count is
    // not carried on and a huge one does not overflow.
    const Case cases[] = {{"started afresh", 0, nullptr, 1},
                          {"set back", 1, "LOCAL.0badf00d.000006", 7},
                          {"negative", -3, nullptr, 1},
                          {"huge", INT64_MAX, nullptr, 1}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Files outlive the child process of the case before, so its store file and copy must go,
        // or this case would start from them.
        Files::Remove(DataFolder() / "services");
        const std::string state = each.held
                                      ? StoreHeld(each.held, each.lastOrder)
                                      : fmt::format(R"({{"storeKey":"0badf00d","lastOrder":{}}})", each.lastOrder);
        ASSERT_TRUE(Files::Write(STORE_FILE, state));
        // The child process gives each case a manager of its own and keeps its history out of the
        // next case. Its exit code alone carries the verdict, so every condition has to be folded
        // into the 0 or 1. The history is given orders -3 to 6 as already paid. In the cases that
        // restart at 1, orders 1 and 2 are therefore taken under the key 0badf00d, and the two
        // pouches can bring 100 coins only if the part of the id before the number is new.
        EXPECT_EXIT(
            {
                auto& history = BillingManager::Instance()->PastTransactions;
                for (int order = -3; order <= 6; ++order)
                    history.Transactions.push_back(
                        {fmt::format("LOCAL.0badf00d.{:06}", order), Ids::GOLD_S, PurchaseStatus::AWARDED});
                const int gems = ItemManager::Gems;
                Connected();
                RunFrames(3);
                // A held purchase that was paid is refused; the two new ones are paid.
                BuyOnSheet(Ids::GOLD_S);
                BuyOnSheet(Ids::GOLD_S);
                const auto& bought = history.Transactions;
                const bool counted = bought.size() >= 2 &&
                                     bought.end()[-2].TransactionId.ends_with(fmt::format(".{:06}", each.next)) &&
                                     bought.back().TransactionId.ends_with(fmt::format(".{:06}", each.next + 1));
                std::exit(ItemManager::Gems == gems + 100 && counted ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST(Purchase, ThatWasPaidIsNotPaidAgainWhenTheHistoryCannotBeRead) {
    // The pouch was paid and stored, and the game killed before the store heard of it; then the history was damaged.
    struct Case {
        const char* name;
        Value damage;
        /// The number of the key that it is kept under: the second when an earlier damage holds the first.
        int kept = 1;
    };
    // The list is valid JSON of the wrong shape, the 5 is not a text at all, and the null value
    // stands for a key that is gone, which leaves nothing to set aside.
    const Case cases[] = {{"garbage", "\xff{oops"},
                          {"the wrong type", 5},
                          {"a list", "[]"},
                          {"gone", Value()},
                          {"beside an earlier damage", "\xff{again", 2}};
    const std::string earlier = "BillingManager.PastTransaction-damaged-1";
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Files::Remove(DataFolder() / "services");
        ASSERT_TRUE(Files::Write(STORE_FILE, StoreHeld("LOCAL.0badf00d.000001", 1)));
        // Store() writes the history and its copy. The next line then overwrites the history
        // alone, so the copy is what has to stop a second payment. The order matters: storing last
        // would repair the damage.
        TransactionHistory{{{"LOCAL.0badf00d.000001", Ids::GOLD_S, PurchaseStatus::AWARDED}}}.Store();
        Prefs::Set(TransactionHistory::PP_KEY, each.damage);
        // Occupies the first key for the last case, which must then use number 2 and leave this
        // value untouched. For the others it is cleared, so that number 1 is free.
        Prefs::Set(earlier, each.kept > 1 ? Value("an earlier damage") : Value());
        // The store still holds the pouch as unconfirmed and delivers it again on connecting.
        // Unchanged coins and a single record show that the delivery was matched with the copy.
        // When the history was gone, the text about the missing key is expected and no kept value
        // is looked for.
        EXPECT_EXIT(
            {
                LogCapture log;
                const int gems = ItemManager::Gems;
                const auto billing = Connected();
                RunFrames(3);
                const bool paidOnce = ItemManager::Gems == gems && billing->PastTransactions.Transactions.size() == 1;
                const std::string keptAs = fmt::format("BillingManager.PastTransaction-damaged-{}", each.kept);
                const bool told =
                    log.Contains(each.damage.IsNull() ? "is missing, so its copy is read"
                                                      : fmt::format("is kept as \"{}\". Its copy is read.", keptAs));
                const bool kept = Prefs::Get(keptAs) == each.damage &&
                                  (each.kept == 1 || Prefs::Get(earlier) == Value("an earlier damage"));
                std::exit(paidOnce && told && (each.damage.IsNull() || kept) ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST(Purchase, ThatWasPaidIsNotPaidAgainWhenAnyWitnessHoldsIt) {
    // The pouch was paid and stored, and the game killed before the store heard of it; then one witness of the payment
    // lost it: the history emptied or set back while its copy or the store's record of finished purchases holds it.
    const std::string id = "LOCAL.0badf00d.000001";
    // Status 2 is a purchase that was awarded; the 1 in the next text is one that was bought but
    // not yet given.
    const std::string paid = fmt::format(R"({{"Transactions":[{{"TransactionId":"{}","ProductId":"GemSmall",)"
                                         R"("PurchaseStatus":2}}]}})",
                                         id);
    const std::string bought = fmt::format(R"({{"Transactions":[{{"TransactionId":"{}","ProductId":"GemSmall",)"
                                           R"("PurchaseStatus":1}}]}})",
                                           id);
    const std::string empty = R"({"Transactions":[]})";
    struct Case {
        const char* name;
        std::string history, copy;
        /// The store's record of the purchases that it heard were given.
        bool finished = false;
    };
    // One witness that says paid outweighs any that say less, whichever place it is in. In the
    // last case neither preference key knows the purchase, and the store's own list of finished
    // ids has to be enough.
    const Case cases[] = {{"the history emptied", empty, paid},
                          {"its copy emptied", paid, empty},
                          {"the history set back to bought", bought, paid},
                          {"both emptied, the store finished it", empty, empty, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Files::Remove(DataFolder() / "services");
        std::string held = StoreHeld(id, 1);
        // The last character is the closing brace of the whole object, so the new field goes in
        // just before it.
        if (each.finished)
            held.insert(held.size() - 1, fmt::format(R"(,"finished":["{}"])", id));
        ASSERT_TRUE(Files::Write(STORE_FILE, held));
        // Written as plain texts and not through Store(), so that the history and its copy can
        // disagree.
        Prefs::SetString(TransactionHistory::PP_KEY, each.history);
        Prefs::SetString(TransactionHistory::COPY_KEY, each.copy);
        // Besides paying nothing, the manager must end with one awarded record, even where the
        // history started empty or at bought, and must still confirm the pouch so that the store
        // stops holding it.
        EXPECT_EXIT(
            {
                LogCapture log;
                const int gems = ItemManager::Gems;
                const auto billing = Connected();
                RunFrames(3);
                const auto& records = billing->PastTransactions.Transactions;
                const bool paidOnce = ItemManager::Gems == gems && records.size() == 1 &&
                                      records[0].PurchaseStatus == PurchaseStatus::AWARDED;
                const bool refused = log.Contains("Item already awarded");
                std::exit(paidOnce && refused && AppStore::Get().Holdings().empty() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST(Purchase, ThatTheStoreAnsweredIsPaidOnceWhenItsFileHoldsAHugeText) {
    // Someone filled a field of the store's file with 10 MB of text, or with 64 KB, still far longer than any the store
    // writes; its copy is sound and holds the answered pouch.
    const std::string id = "LOCAL.0badf00d.000001";
    const std::string held = StoreHeld(id, 1);
    // Each second text must occur in the held state exactly as written, because it is searched for
    // and replaced below.
    const std::pair<std::string, std::string> fields[] = {
        {"storeKey", R"("storeKey":"0badf00d")"},
        {"transactionId", fmt::format(R"("transactionId":"{}")", id)},
        {"storeSpecificId", R"("storeSpecificId":"games.zorbel.coins.small")"},
        {"receipt", R"("receipt":"")"},
        {"a field of another name", R"("lastOrder":1)"}};
    for (const std::size_t size : {std::size_t{10} << 20, std::size_t{64} << 10}) {
        // Digits need no escaping, so the file remains valid JSON and is turned down for the
        // length of the text, not for its syntax.
        const std::string huge(size, '7');
        for (const auto& [field, sound] : fields) {
            SCOPED_TRACE(fmt::format("{} of {} bytes", field, size));
            Files::Remove(DataFolder() / "services");
            ASSERT_TRUE(Files::Write(DataFolder() / "services/app-store-copy.json", held));
            std::string damaged = held;
            // The first four fields keep their name and colon and get the huge text as their
            // value. The last keeps its value and is followed by a new field whose name is the
            // huge text, so names are held to the limit as well as values.
            const std::string replaced = field == "a field of another name"
                                             ? fmt::format(R"({},"{}":1)", sound, huge)
                                             : sound.substr(0, sound.find(':') + 1) + '"' + huge + '"';
            damaged.replace(damaged.find(sound), sound.size(), replaced);
            ASSERT_TRUE(Files::Write(STORE_FILE, damaged));
            // The coins must come from the copy, and the store's file must be small again
            // afterwards, which shows that the huge text was set aside and not written back.
            EXPECT_EXIT(
                {
                    LogCapture log;
                    const int gems = ItemManager::Gems;
                    const auto billing = Connected();
                    RunFrames(3);
                    const bool paidOnce = ItemManager::Gems == gems + 50 &&
                                          billing->PastTransactions.Transactions.size() == 1 &&
                                          billing->PastTransactions.AwardedTransactionContains(id);
                    const bool told = log.Contains("app-store.json is broken") &&
                                      log.Contains("longer than any the store writes") &&
                                      log.Contains("its copy is read");
                    const bool setAside = Files::Exists(DataFolder() / "services/app-store-damaged-1.json");
                    const auto rewritten = Files::Read(STORE_FILE);
                    const bool small = rewritten && rewritten->size() < 4096;
                    std::exit(paidOnce && told && setAside && small ? 0 : 1);
                },
                testing::ExitedWithCode(0), "");
        }
    }
}

TEST(Award, ADeliveryOfAPaidTransactionGivesNothingAndKeepsOneRecord) {
    const auto billing = BillingManager::Instance();
    auto& history = billing->PastTransactions;
    const int gems = ItemManager::Gems;
    // Four deliveries of two ids pay 50 coins twice, so 100 in all. The repeated update before
    // Award() must neither add a record nor set an awarded one back, or the third delivery would
    // pay again.
    for (const char* transaction : {"first", "second", "first", "second"}) {
        history.UpdatePurchasedTransactions(transaction, Ids::GOLD_S);
        billing->Award(Record(Ids::GOLD_S, transaction));
    }
    EXPECT_EQ(ItemManager::Gems, gems + 100);
    ASSERT_EQ(history.Transactions.size(), 2u);
    EXPECT_EQ(history.Awarded().size(), 2u);
    // A non-consumable is given again, as at each restore.
    history.UpdatePurchasedTransactions("owned", Ids::PREMIUM_CHARACTER_ZIR);
    EXPECT_TRUE(billing->Award(Record(Ids::PREMIUM_CHARACTER_ZIR, "owned", 1)));
    EXPECT_TRUE(billing->Award(Record(Ids::PREMIUM_CHARACTER_ZIR, "owned", 1)));
    EXPECT_TRUE(UnlockManager::IsPremiumCharacterZirUnlocked());
    EXPECT_EQ(history.Transactions.size(), 3u);
}

TEST(Award, AStreakOfOneCoinPackTurnsTheNextLargerIntoSpecialItems) {
    struct Case {
        std::vector<const char*> before;
        const char* bought;
        int level;
        bool special;
    };
    // The mini pack in the first case neither counts nor breaks the run, so three small pouches
    // remain. Level 10 is too low and 11 is enough. Small pouches do not lead to the large one,
    // and a medium one in between ends their run.
    const Case cases[] = {
        {{Ids::GOLD_S, Ids::GOLD_S, Ids::MINI_PACK, Ids::GOLD_S}, Ids::GOLD_M, 11, true},
        {{Ids::GOLD_S, Ids::GOLD_S, Ids::GOLD_S}, Ids::GOLD_M, 10, false},
        {{Ids::GOLD_S, Ids::GOLD_S, Ids::GOLD_S}, Ids::GOLD_L, 11, false},
        {{Ids::GOLD_S, Ids::GOLD_S, Ids::GOLD_M, Ids::GOLD_S}, Ids::GOLD_M, 11, false},
        {{Ids::GOLD_M, Ids::GOLD_M, Ids::GOLD_M}, Ids::GOLD_L, 11, true},
    };
    UnlockManager::Instance();
    const auto billing = BillingManager::Instance();
    for (const Case& each : cases) {
        SetHighestLevel(each.level);
        // Clears the history, so that the run of the case before does not count. The ids below
        // must differ within a case, because a repeated id keeps a single record.
        billing->PastTransactions = {};
        for (std::size_t i = 0; i < each.before.size(); ++i)
            billing->PastTransactions.UpdatePurchasedTransactions("t" + std::to_string(i), each.before[i]);
        // Compared as std::string because two const char pointers would be compared by address and
        // not by their text.
        const bool special = std::string(each.bought) == Ids::GOLD_M ? billing->CanGiveSmallPackSale()
                                                                     : billing->CanGiveMediumPackSale();
        EXPECT_EQ(special, each.special) << each.bought << " after " << each.before.size() << " at " << each.level;
    }
}

TEST(Award, SpecialItemsAndPacksGiveAllTheyHold) {
    SetHighestLevel(11);
    const auto billing = BillingManager::Instance();
    const int gems = ItemManager::Gems;
    // Set by hand in place of a real run of small pouches. The medium pouch then gives its usual
    // 250 coins and the special items on top.
    billing->IsSmallConsecutive = true;
    billing->Award(Record(Ids::GOLD_M, "special"));
    EXPECT_EQ(ItemManager::Gems, gems + 250);
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), 1);
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Magic), 1);
    // A minute short of two hours, because the time left already runs while the test does.
    EXPECT_GE(ItemManager::Instance()->GetInfiniteTimeRemaining(), TimeSpan(1, 59, 0));

    // The welcome pack's life is not clipped by the cap it raises.
    const int cap = ItemManager::CapOfLife();
    // Starts from full lives, so that the pack's extra life fits only if the cap is raised before
    // the life is added; in the other order the count would stay at the old cap.
    ItemManager::Instance()->FullLife();
    billing->Award(Record(Ids::WELCOME_PACK, "welcome"));
    EXPECT_EQ(ItemManager::CapOfLife(), cap + 1);
    EXPECT_EQ(ItemManager::Lifes, cap + 1);
}

TEST(Receipt, GivesThePurchaseRecordOrNothing) {
    // The payload is a JSON text inside a JSON text, hence the escaped quotes, and has to be
    // parsed a second time after the outer receipt. Text that is not JSON and a receipt without a
    // payload both give an empty result.
    const auto payload = BillingManager::ParseReceipt(
        R"({"Store":"LocalStore","Payload":"{\"orderId\":\"A.1\",\"productId\":\"games.zorbel.coins.small\",)"
        R"(\"purchaseTime\":17,\"purchaseToken\":\"secret\",\"quantity\":1}"})");
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->orderId, "A.1");
    EXPECT_EQ(payload->productId, "games.zorbel.coins.small");
    EXPECT_EQ(payload->purchaseTime, 17);
    EXPECT_EQ(payload->quantity, 1);
    EXPECT_FALSE(BillingManager::ParseReceipt("not a receipt"));
    EXPECT_FALSE(BillingManager::ParseReceipt(R"({"Store":"LocalStore"})"));
}

} // namespace
} // namespace zorbel::test
