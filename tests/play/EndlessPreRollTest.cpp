/*
 * Opens the endless page over the running menu and checks its lock, its keys, its tester's
 * shortcut and its ticket price. Prepare has to come before Open, because it starts the game and
 * unlocks the levels that the page looks at. Stored keys and tickets are changed in between, so
 * that the page finds them when it opens.
 */
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "platform/assets/Resources.h"
#include "platform/device/AppInfo.h"
#include "platform/input/Input.h"
#include "play/endless/NItemManager.h"
#include "play/endless/NeverlandButton.h"
#include "play/endless/NeverlandManager.h"
#include "settings/tester/QelTesterTool.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {

/// The endless page and its tab, over the menu.
class EndlessPreRoll : public testing::Test {
protected:
    void Prepare(int highestLevel) {
        game.Run("pref FirstTimeOpenApp 1 \n pref Gems 100 \n pref Lifes 5 \n pref Spins 0");
        game.Run("start \n wait-for Buttons/Play \n wait 1");
        LevelPlayerPrefs::SetUnlock(highestLevel);
    }
    void Open() {
        Instantiate(Resources::LoadTemplate("Endless/Chests"));
        const auto page = Spawn(R"(
use: ScreenCanvas
with: {order: 30}
/SafeArea/Page: {use: Endless/Page}
/SafeArea/Tab: {use: [MapTab, EndlessTab], with: {screen: NEVERLAND}, anchor: bottom, at: [200, 100]}
)");
        RunFrames(2);
        // The page is opened through its tab's own button, and the frames after it let the page
        // build up.
        page->GetComponentInChildren<NeverlandButton>()->FireClick(true);
        RunFrames(20);
    }

    Game game;
};

TEST_F(EndlessPreRoll, IsLockedBelowLevel120) {
    Prepare(119);
    Open();
    game.Run("expect LockedNotice/Text \n expect-no PlayEndless");
}

TEST_F(EndlessPreRoll, FliesNoMoreKeysThanWereStoredAndOpensTheFullChest) {
    Prepare(120);
    NItemManager::Instance()->AddKeys(7, true);
    NItemManager::Instance()->AddKeys(6, false);
    // The page starts from what was held before the last run and lets the keys fly in: 7 stored
    // less 3 collected shows 4/20, then 7/20. Gold stops at 4 in store although 6 were collected,
    // so it starts at 0 and not below.
    NeverlandManager::Instance()->SilverKeyCollected = 3;
    NeverlandManager::Instance()->GoldKeyCollected = 6;
    Open();
    game.Run(R"(expect "4/20"
                expect "0/4"
                wait 4
                expect "7/20"
                expect "Open"
                tap GoldChest
                expect-pref Gold 0
                wait 8
                expect-no ChestShade)");
}

TEST_F(EndlessPreRoll, FakesKeysForTheTKeyOnlyForATester) {
    Prepare(120);
    Open();
    // The key is held for two frames so that an update sees it, and the wait lets the keys arrive.
    const auto pressT = [&] {
        InputFeed::PressKey(Key::T);
        RunFrames(2);
        InputFeed::ReleaseKey(Key::T);
        game.Run("wait 3");
    };
    pressT();
    game.Run("expect \"0/20\"");
    QelTesterTool::Instance()->TogglePlayerAsTester();
    // Being a tester has an effect only in a debug build, and the final check differs accordingly.
    ASSERT_EQ(QelTesterTool::Instance()->IsDebugOnForTester(), AppInfo::IsDebugBuild());
    pressT();
    game.Run(AppInfo::IsDebugBuild() ? "expect \"5/20\"" : "expect \"0/20\"");
}

TEST_F(EndlessPreRoll, SellsEverDearerTicketsAndSpendsOneOnARun) {
    Prepare(120);
    // The ticket in hand is spent first, since the page offers one for coins only when none is
    // held.
    NItemManager::Instance()->SpendTicket(1);
    Open();
    game.Run("wait 1 \n tap PayCoins \n wait 1 \n expect-pref Gems 90 \n expect-no PayCoins");
    NItemManager::Instance()->SpendTicket(1);
    SceneObject::FindComponent<NeverlandButton>()->HideNeverlandUI();
    SceneObject::FindComponent<NeverlandButton>()->FireClick(true);
    // The second ticket costs more: 100 to 90 was 10, and 90 to 75 is 15.
    game.Run("wait 1 \n tap PayCoins \n wait 1 \n expect-pref Gems 75");
    game.Run("tap PlayEndless \n wait-for RunScore \n expect-pref Tickets 0");
}

} // namespace zorbel::test
