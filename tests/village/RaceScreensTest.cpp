/*
 * Checks how a race shows on the map and how it ends, from plain rules up to the whole game. The
 * rules for hops and for placing rivals are called directly with numbers and need no scene. The
 * end pop-up tests take the shared race manager through start, opening and a jump to the end
 * level, then look at Prefs and the player's gems. The last test plays scripts in a running game
 * and follows one chain: a scroll, the overlay, the standings.
 */
#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Resources.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "rewards/GiftUI.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "support/Game.h"
#include "support/GameData.h"
#include "support/Harness.h"
#include "village/race/MR_EndPopUp.h"
#include "village/race/MR_Leaderboard.h"
#include "village/race/MR_MapIcon.h"
#include "village/race/MR_MapIconCanvas.h"
#include "village/race/MultiplayerRaceManager.h"
#include "village/race/RaceMapRules.h"

#include <gtest/gtest.h>

#include <array>

namespace zorbel::test {
namespace {

using namespace MultiplayerRace;
using RaceMapRules::Counter;
using RaceMapRules::Placement;

// A hop is half the whole distance, rounded down but at least 1, and keeps that length until the
// last one is cut short at the target. From 21 to 40 are 19 levels, so hops of 9 land on 30 and 39
// and the last covers 1. Equal levels give no hop.
TEST(RaceMapHops, GoHalfTheWayAtATimeAndOneLevelAtATimeOverShortWays) {
    const struct {
        int from, to;
        std::vector<int> hops;
    } cases[] = {{24, 29, {26, 28, 29}}, {24, 25, {25}}, {24, 27, {25, 26, 27}}, {24, 24, {}}, {21, 40, {30, 39, 40}}};
    for (const auto& [from, to, hops] : cases)
        EXPECT_EQ(RaceMapRules::HopLevels(from, to), hops) << from << " to " << to;
}

// A placement reads as rival index, level, shifted, drawn behind the button; a counter as rival
// index and count. Indexes refer to the list passed in, so the rival on 26 keeps its 3 although
// rivals 1 and 2 get no placement.
TEST(RaceMapTidying, CountsRivalsOnThePlayersLevelAndShiftsTheSecondElsewhere) {
    // Three rivals on the player's level 30: only the first is placed, shifted, and counts the two under it.
    auto tidying = RaceMapRules::TidyRivals({30, 30, 30, 26}, 30);
    EXPECT_EQ(tidying.placements, (std::vector<Placement>{{0, 30, true, false}, {3, 26, false, false}}));
    EXPECT_EQ(tidying.counters, (std::vector<Counter>{{0, 1}, {0, 2}}));

    // Two on another level: both stand, the second shifted, and no counter shows (a count of 0). One level below the
    // player's is drawn behind the button.
    tidying = RaceMapRules::TidyRivals({25, 25, 29, 31}, 30);
    EXPECT_EQ(tidying.placements,
              (std::vector<Placement>{
                  {0, 25, false, false}, {1, 25, true, false}, {2, 29, false, true}, {3, 31, false, false}}));
    EXPECT_EQ(tidying.counters, (std::vector<Counter>{{1, 0}}));

    // A third on that level counts the one hidden below it.
    tidying = RaceMapRules::TidyRivals({25, 25, 25}, 30);
    EXPECT_EQ(tidying.counters, (std::vector<Counter>{{1, 0}, {2, 1}}));
}

struct RaceEndPopUp : ::testing::Test {
    Ref<MultiplayerRaceManager> race = MultiplayerRaceManager::Instance();

    // The order matters: StartNewRace fixes the end level 19 above the highest level, here 40, and
    // the race runs only after SetBoolForNewRacePopUp. Raising the level last leaves a race that
    // has ended but is not yet finished.
    RaceEndPopUp() {
        UsePlainLevels();
        SetHighestLevel(21);
        race->StartNewRace();
        race->SetBoolForNewRacePopUp();
        SetHighestLevel(40);
    }
};

TEST_F(RaceEndPopUp, OpensItsPopUpOnceAndIsStoredAsFinishedOnce) {
    ASSERT_TRUE(race->IsRaceEnded());
    EXPECT_TRUE(race->TakeEndPopUp());
    EXPECT_FALSE(race->TakeEndPopUp()) << "a notification and the map may both ask";

    race->FinishRace();
    EXPECT_EQ(Prefs::GetString(MultiplayerRaceManager::PP_LOCAL_DATA), "null") << "stored at once";
    EXPECT_EQ(Prefs::GetInt(MultiplayerRaceManager::PP_TOTAL_RACES, 0), 1);
    race->FinishRace();
    EXPECT_EQ(Prefs::GetInt(MultiplayerRaceManager::PP_TOTAL_RACES, 0), 1);
    EXPECT_FALSE(race->TakeEndPopUp());

    // Starting from 41 puts this race's end level at 60. The pop-up taken for the first race must
    // not count against it.
    SetHighestLevel(41);
    race->StartNewRace();
    race->SetBoolForNewRacePopUp();
    SetHighestLevel(60);
    EXPECT_TRUE(race->TakeEndPopUp()) << "the next race's pop-up may open again";
}

TEST_F(RaceEndPopUp, PaysThePlacesCoinsOnceHoweverOftenCollectIsTapped) {
    SpawnScreenHosts();
    Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
    RunFrames();
    const auto popup = Instantiate(PopUpAssetLoader::GetRaceEndPopup())->GetComponent<MR_EndPopUp>();
    popup->Show();
    const int place = popup->PositionInRace();
    // Keeps the index into the prizes below within its three entries; a lower place would be paid
    // nothing.
    ASSERT_TRUE(place >= 1 && place <= 3) << place;
    const int coins = ItemManager::Gems;
    popup->OnCollectBtnClick();
    popup->OnCollectBtnClick();
    RunSeconds(4);
    constexpr std::array prizes{50, 30, 10};
    EXPECT_EQ(ItemManager::Gems, coins + prizes[place - 1]) << "place " << place;
}

// A running race on the map, with the player on level 21 and the four rivals where their records put them.
struct RaceOnTheMap : ::testing::Test {
    Game game;

    void OpenMap() {
        game.Run("greeters off piggy-lesson \n pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 21 \n start \n"
                 "wait-for Buttons/Play \n wait 2");
        game.Run("expect-error \"Invalid version\" \n tap Buttons/Play \n wait-for \"Start Race\" 30 \n wait 1 \n"
                 "tap \"Start Race\" \n wait 4");
    }
};

TEST_F(RaceOnTheMap, TheOverlayWaitsForAnAutomaticScrollAndThenLeadsToTheStandings) {
    OpenMap();
    const auto map = LevelSelectController::Instance();
    const auto icons = MR_MapIconCanvas::Instance();
    const auto overlay = ShowAdPopup::Instance()->raceBlackOverlay;
    ASSERT_TRUE(overlay);
    for (const auto& icon : icons->rivalIcons)
        EXPECT_TRUE(icon->Owner().IsActive());

    map->MoveCameraToRaceRivals(40, 19, {});
    ASSERT_TRUE(map->IsAutoScrolling());
    icons->ShowBlackOverlay();
    EXPECT_FALSE(overlay->Owner().IsActive()) << "refused while the map scrolls by itself";
    // A refused overlay must not lock the map, since no closing overlay would follow to unlock it.
    EXPECT_FALSE(map->DisableTouch);
    ASSERT_TRUE(RunUntil([&] { return !map->IsAutoScrolling(); }, 20));

    icons->ShowBlackOverlay();
    EXPECT_TRUE(overlay->Owner().IsActive());
    EXPECT_TRUE(map->DisableTouch);
    const auto standings = ShowAdPopup::Instance()->multiplayerRaceLeaderboard;
    ASSERT_TRUE(RunUntil([&] { return standings->Owner().IsActive(); }, 20));
    ASSERT_TRUE(RunUntil([&] { return !map->DisableTouch; }, 5)) << "the overlay's close gives the map back";
    EXPECT_EQ(standings->rankText->Get(), std::to_string(MultiplayerRaceManager::Instance()->GetMyPositionInRace()));
    EXPECT_EQ(standings->reachLvlTxt->Get(), "Reach Level 40");
}

} // namespace
} // namespace zorbel::test
