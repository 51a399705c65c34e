/*
 * Spawns a small coin display, lets added coins finish their flight, and checks that the manager's
 * count, the stored number and the counter's label agree.
 */
#include "gamedata/coinkit/CoinManager.h"
#include "gamedata/coinkit/GlobalCoinsUI.h"
#include "platform/ui/Label.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

TEST(CoinKit, FlownCoinsReachTheCountAndItsLabelOnce) {
    CoinManager::Instance()->Initialize();
    const auto kit = Spawn(R"(
GlobalCoinsUI: {coinsUIPrefab: Amount, finalPosition: Counter, defaultPosition: Amount}
/Amount: {CoinsUI: {}, Label: {}}
/Counter: {Label: {}, QelText: {}, UpdateCoinsUI: {}}
)");
    GlobalCoinsUI::Instance()->AddCoinsDefault(1000, 200, 0, false);
    RunSeconds(6);
    // Asking for one coin more than expected has to be refused, which also leaves the 1210
    // untouched for the next check.
    EXPECT_FALSE(CoinManager::Instance()->Subtract(1211));
    EXPECT_EQ(Prefs::GetInt("SampleCoinManagerKey"), 1210);
    EXPECT_EQ(kit->Find("Counter")->GetComponent<Label>()->text, "1,210");
    // No flown coin stays behind under the counter.
    EXPECT_EQ(kit->Find("Counter")->ChildCount(), 0);
}

} // namespace
} // namespace zorbel::test
