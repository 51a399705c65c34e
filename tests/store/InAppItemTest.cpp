/*
 * Follows a coin tile from a store that is offline, through its price and a tap, to the coins
 * credited, and checks what a sale reports and how long its count runs. AnswerSheet plays the part
 * of the player confirming on the store's sheet, and the frames run after it let the purchase
 * arrive.
 */
#include "store/screens/InAppItem.h"
#include "foundation/ui/tweens/QelTween.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/net/Network.h"
#include "store/billing/BillingManager.h"
#include "store/screens/ShopUI.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using Ids = BillingManager::Ids;

TEST(CoinTile, ShowsBuyUntilTheStoreIsUpThenItsPriceAndBuysOnATap) {
    Network::SetEnabled(false);
    TextStrings::Instance();
    QelTween::Instance();
    BillingManager::Instance();
    const auto tile = Instantiate(Resources::LoadTemplate<InAppItem>("Store/CoinTile"));
    tile->SetBillingId(Ids::GOLD_L);
    RunFrames(2);
    EXPECT_EQ(tile->price->Get(), "Buy");
    EXPECT_EQ(tile->count->Get(), "520");

    // The billing manager was created while the network was off, so it is told to connect again;
    // the price then replaces the placeholder without the tile being rebuilt.
    Network::SetEnabled(true);
    BillingManager::Instance()->ForceInit();
    ASSERT_TRUE(RunUntil([&] { return tile->price->Get() == "$9.99"; }, 5));

    const int gems = ItemManager::Gems;
    tile->FireClick();
    ASSERT_TRUE(AppStore::Get().OpenSheet());
    EXPECT_EQ(AppStore::Get().OpenSheet()->title, "Large Coin Chest");
    AppStore::Get().AnswerSheet(AppStore::PurchaseFailure::None);
    RunFrames(3);
    EXPECT_EQ(ItemManager::Gems, gems + 520);
    // The lock outlasts the crediting of the coins, so a second tap can't follow at once; it has
    // to be gone 7.1 seconds after.
    EXPECT_FALSE(tile->IsInteractable()) << "locked for the purchase";
    RunSeconds(7.1);
    EXPECT_TRUE(tile->IsInteractable());
}

/// The item hits that have arrived, each as "code,category".
std::vector<std::string> ItemHits() {
    std::vector<std::string> hits;
    // Hits of other types are skipped, while order and repeats are kept, so comparing with a list
    // of one also proves that the sale was reported just once.
    for (const Value& hit : ReportLog("hits").Read("hit"))
        if (hit.Find("t")->ToText() == "item")
            hits.push_back(hit.Find("ic")->ToText() + "," + hit.Find("iv")->ToText());
    return hits;
}

TEST(CoinTile, BuysForWhereTheCoinShopWasOpenedFrom) {
    Network::SetEnabled(true);
    TextStrings::Instance();
    QelTween::Instance();
    BillingManager::Instance();
    ASSERT_TRUE(RunUntil([] { return BillingManager::IsBillingConnected(); }, 5));
    const auto shop = Instantiate(Resources::LoadTemplate<ShopUI>("Store/Shop"));
    RunFrames(1);
    // The place given here must come back in the report, behind the shop's own name, as
    // Shop.SaleButton.
    shop->Show("SaleButton", QelPivot::None);
    RunSeconds(1);
    const auto small = shop->Owner().Find("SafeArea/Shop/Panel/Tiles/Small");
    ASSERT_TRUE(small);
    const auto tile = small->GetComponent<InAppItem>();
    ASSERT_TRUE(tile);
    tile->FireClick();
    AppStore::Get().AnswerSheet(AppStore::PurchaseFailure::None);
    RunFrames(3);
    EXPECT_EQ(ItemHits(), std::vector<std::string>{"GemSmall,Shop.SaleButton"});
}

TEST(CoinTile, CountsASaleUpInOneAndAHalfToFourSeconds) {
    // The values fit a hundred coins a second, held between 1.5 and 4: a rise of 52 would take
    // 0.52 and gets 1.5, 280 takes 2.8, and 700 would take 7 and gets 4.
    EXPECT_EQ(InAppItem::CountSeconds(520, 572), 1.5f);
    EXPECT_FLOAT_EQ(InAppItem::CountSeconds(2800, 3080), 2.8f);
    EXPECT_EQ(InAppItem::CountSeconds(2800, 3500), 4.0f);
}

} // namespace
} // namespace zorbel::test
