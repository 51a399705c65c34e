#include "store/InAppItem.h"
#include "foundation/ui/tweens/QelTween.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/net/Network.h"
#include "store/BillingManager.h"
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
    EXPECT_FALSE(tile->IsInteractable()) << "locked for the purchase";
    RunSeconds(7.1);
    EXPECT_TRUE(tile->IsInteractable());
}

TEST(CoinTile, CountsASaleUpInOneAndAHalfToFourSeconds) {
    EXPECT_EQ(InAppItem::CountSeconds(520, 572), 1.5f);
    EXPECT_FLOAT_EQ(InAppItem::CountSeconds(2800, 3080), 2.8f);
    EXPECT_EQ(InAppItem::CountSeconds(2800, 3500), 4.0f);
}

} // namespace
} // namespace zorbel::test
