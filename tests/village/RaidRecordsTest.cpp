#include "foundation/QelSetting.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "support/Game.h"
#include "support/GameData.h"
#include "support/Harness.h"
#include "village/home/RaidTutorial.h"
#include "village/home/VillageHud.h"
#include "village/home/VillageUpdateUI.h"
#include "village/raid/AttackDeckController.h"
#include "village/raid/RaidAttackReward.h"
#include "village/raid/RaidController.h"
#include "village/raid/RaidFuelCollectUI.h"
#include "village/raid/RaidLoading.h"
#include "village/raid/RaidManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace zorbel::test {
namespace {

int Wins(const std::array<int, 3>& results) {
    return static_cast<int>(std::ranges::count(results, PlayerRaidData::WON));
}

TEST(Village, ANewOneHasFourEmptyPlotsAndIsNotStoredUntilWritten) {
    const Village village = RaidManager::GetPlayerVillage();
    EXPECT_EQ(village.VillageLevel(), 0);
    const LandmarkType order[] = {LandmarkType::Home, LandmarkType::Farm, LandmarkType::Snowman, LandmarkType::Pond};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(village.landmarks[i].type, order[i]);
        EXPECT_EQ(village.landmarks[i].guard, LandmarkGuard::Invalid);
    }
    EXPECT_FALSE(village.IsShieldActive());
    EXPECT_TRUE(Prefs::HasKey(RaidManager::PP_VILLAGE_CREATE_DATE));
    EXPECT_EQ(Prefs::GetString(RaidManager::PP_PLAYER_VILLAGE), "");

    Village built = village;
    built.IncreaseLandMarkStage(2, true);
    built.AddGems(30);
    built.SpendGems(50);
    RaidManager::UpdateVillageData(built);
    EXPECT_EQ(RaidManager::GetPlayerVillage().VillageLevel(), 1);
    EXPECT_EQ(RaidManager::GetPlayerVillage().gem, 30);
}

TEST(Village, ARunningShieldIsNeverExtended) {
    Village village;
    EXPECT_TRUE(village.SetShield(RaidManager::FRESH_VILLAGE_SHIELD_DURATION));
    const DateTime end = village.ShieldEndTime;
    EXPECT_FALSE(village.SetShield(RaidManager::AUTO_SHIELD_DURATION));
    EXPECT_EQ(village.ShieldEndTime, end);
}

TEST(RaidedVillages, HaveStagesThatSumToTheirLevel) {
    for (const auto [asked, level] : {std::pair{4, 4}, {2, 4}, {9, 9}, {15, 15}, {16, 16}}) {
        const Village village = RaidManager::GetRandomVillage(0, asked);
        EXPECT_EQ(village.VillageLevel(), level) << asked;
        EXPECT_TRUE(village.isBotVillage);
        for (const auto& landmark : village.landmarks) {
            EXPECT_GE(landmark.stage, 1);
            EXPECT_LE(landmark.stage, 4);
        }
    }
}

TEST(RaidResults, WinTheFirstRaidAndEndLongRuns) {
    PlayerRaidData data;
    EXPECT_EQ(data.GetRaidAttackResults(), (std::array{-1, -1, -1}));
    data.totalRaids = 20;
    for (int seed = 0; seed < 40; ++seed) {
        Random::Seed(static_cast<std::uint64_t>(seed));
        data.streakType = PlayerRaidData::BLOCKED;
        data.streak = 6;
        EXPECT_GE(Wins(data.GetRaidAttackResults()), 2);
        data.streakType = PlayerRaidData::WON;
        data.streak = 10;
        EXPECT_EQ(Wins(data.GetRaidAttackResults()), 1);
        data.streak = 9; // the usual odds, kept as they are
        EXPECT_GE(Wins(data.GetRaidAttackResults()), 1);
    }
}

// The odds of the second and third attack, as the average number of attacks won over many raids: 1 for the first
// attack, which always wins, and the chance of each of the other two.
TEST(RaidResults, WinTheSecondAndThirdAttackByTheRunAndTheDaysAway) {
    constexpr int second[3][4] = {{50, 60, 50, 100}, {100, 100, 100, 100}, {50, 50, 100, 100}};
    constexpr int third[3][4] = {{50, 60, 75, 75}, {50, 50, 50, 50}, {50, 75, 50, 50}};
    const struct {
        int streakType, streak;
        int situation; // -1: a fair coin for each of the other two, -2: the first wins alone, -3: a coin for the third
    } runs[] = {{PlayerRaidData::BLOCKED, 1, 2}, {PlayerRaidData::BLOCKED, 2, 0}, {PlayerRaidData::BLOCKED, 3, 0},
                {PlayerRaidData::BLOCKED, 4, 1}, {PlayerRaidData::BLOCKED, 5, 1}, {PlayerRaidData::BLOCKED, 6, -3},
                {PlayerRaidData::WON, 6, 2},     {PlayerRaidData::WON, 7, -1},    {PlayerRaidData::WON, 8, -1},
                {PlayerRaidData::WON, 9, 2},     {PlayerRaidData::WON, 10, -2}};
    constexpr int raids = 2000;
    PlayerRaidData data;
    data.totalRaids = 1; // only the very first raid wins all three
    for (const auto& run : runs)
        for (int gap = 0; gap < 4; ++gap) {
            data.streakType = run.streakType;
            data.streak = run.streak;
            data.hourGapIndex = gap;
            int won = 0;
            for (int raid = 0; raid < raids; ++raid)
                won += Wins(data.GetRaidAttackResults());
            const double expected = run.situation == -1   ? 2
                                    : run.situation == -2 ? 1
                                    : run.situation == -3
                                        ? 2.5
                                        : 1 + (second[run.situation][gap] + third[run.situation][gap]) / 100.0;
            EXPECT_NEAR(static_cast<double>(won) / raids, expected, 0.05)
                << run.streak << (run.streakType == PlayerRaidData::WON ? " won" : " lost") << " after gap " << gap;
        }
}

TEST(RaidResults, AStreakTurnsWithTheOutcome) {
    PlayerRaidData data;
    data.streakType = PlayerRaidData::WON;
    data.streak = 5;
    data.UpdateRaidResult(3);
    EXPECT_EQ(data.streakType, 1);
    EXPECT_EQ(data.streak, 1);
    EXPECT_EQ(RaidManager::GetPlayerRaidData().totalRaids, 1);
    data.UpdateRaidResult(-1);
    data.UpdateRaidResult(-3);
    EXPECT_EQ(RaidManager::GetPlayerRaidData().streakType, -1);
    EXPECT_EQ(RaidManager::GetPlayerRaidData().streak, 2);
}

TEST(RaidResults, AVisitMeasuresTheDaysAway) {
    PlayerRaidData data;
    data.SetUpPlayerType();
    EXPECT_EQ(data.hourGapIndex, 0);
    EXPECT_FALSE(data.isReturningPlayer);
    EXPECT_NE(RaidManager::GetPlayerRaidData().LastVillageVisit, DateTime::MinValue());
    for (const auto [days, gap, returning] : {std::tuple{1.0, 0, false},
                                              {1.99, 0, false},
                                              {2.0, 1, false},
                                              {3.0, 1, false},
                                              {3.99, 1, false},
                                              {4.0, 2, false},
                                              {6.99, 2, false},
                                              {7.0, 3, false},
                                              {7.01, 3, true},
                                              {8.0, 3, true}}) {
        data.LastVillageVisit = UnbiasedTime::UtcNow().AddDays(-days);
        data.SetUpPlayerType();
        EXPECT_EQ(data.hourGapIndex, gap) << days;
        EXPECT_EQ(data.isReturningPlayer, returning) << days;
    }
}

TEST(RaidFuel, IsFullAtOneAndRefillsByItsTimer) {
    SetHighestLevel(56);
    RaidManager::ForgetCache();
    EXPECT_EQ(RaidManager::RaidFuel(), 1);
    RaidManager::AddFuel(1, ReasonLabel::FreeRaid);
    EXPECT_TRUE(EventHits("Raid_V1").empty());

    RaidManager::SpendFuel(1);
    EXPECT_EQ(RaidManager::RaidFuel(), 0);
    EXPECT_EQ(Prefs::GetInt(RaidManager::PP_RAID_FUEL, -1), 0);
    EXPECT_TRUE(QelEventManager::Instance()->IsEventRegistered(RaidManager::EVENT_FUEL_TIMER));
    EXPECT_EQ(QelEventManager::Instance()->GetTimeRemaining(RaidManager::EVENT_FUEL_TIMER), TimeSpan(3, 0, 0));
    RaidManager::SpendFuel(1);
    EXPECT_EQ(RaidManager::RaidFuel(), 0);

    RaidManager::AddFuel(5, ReasonLabel::Purchased);
    EXPECT_EQ(RaidManager::RaidFuel(), 1);
    RunFrames(2);
    EXPECT_EQ(EventHits("Raid_V1"), std::vector<std::string>{"FuelRefill,Purchased,5"});
}

TEST(RaidFuel, IsEmptyForAPlayerBelowTheVillage) {
    SetHighestLevel(54);
    RaidManager::ForgetCache();
    EXPECT_EQ(RaidManager::RaidFuel(), 0);
}

TEST(RaidRewards, PayEachWinAndTheBonusesOfTheSecondAndThirdWin) {
    RaidAttackReward row;
    row.loseGemAmount = 0;
    EXPECT_EQ(row.GetAttackReward({-1, -1, -1}, 10, 5, 7), (std::array{10, 15, 17}));
    EXPECT_EQ(row.GetAttackReward({-1, 1, -1}, 10, 5, 7), (std::array{10, 0, 15}));
    EXPECT_EQ(RaidAttackReward::GetTotalReward(10, 5, 7), 42);
}

TEST(RaidRewards, AreAFairTable) {
    const auto& rows = RaidAttackReward::Rows();
    ASSERT_EQ(rows.size(), 16u);
    for (const auto& row : rows) {
        EXPECT_EQ(row.loseGemAmount, 0);
        EXPECT_FALSE(row.WinGemAmount.empty() || row.Bonus2WinAmount.empty() || row.Bonus3WinAmount.empty());
    }
    // The first raid wins all three attacks and pays for the first building.
    const auto& first = RaidAttackReward::ForVillageLevel(0);
    EXPECT_EQ(&first, &rows[0]);
    const int firstPay =
        RaidAttackReward::GetTotalReward(first.WinGemAmount[0], first.Bonus2WinAmount[0], first.Bonus3WinAmount[0]);
    EXPECT_GE(firstPay, 40);
}

TEST(GuardMatchUps, EachGuardBeatsOneAndTheCrossPairsDraw) {
    using enum LandmarkGuard;
    const int W = PlayerRaidData::WON, D = PlayerRaidData::DRAW, B = PlayerRaidData::BLOCKED;
    // Rows attack, columns defend: Magic, Bomb, Fireball, Snake.
    const LandmarkGuard guards[] = {Magic, Bomb, Fireball, Snake};
    const int expected[4][4] = {{D, W, B, D}, {B, D, D, W}, {W, D, D, B}, {D, B, W, D}};
    for (int a = 0; a < 4; ++a)
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(RaidManager::GetGuardResult(guards[a], guards[d]), expected[a][d]) << a << " vs " << d;
}

TEST(GuardMatchUps, TheDefenderIsPickedFromTheDeckToFitTheWantedResult) {
    using enum LandmarkGuard;
    const std::vector deck{Magic, Bomb};
    struct Case {
        LandmarkGuard attacker;
        int wanted;
        LandmarkGuard defender;
    };
    for (const auto [attacker, wanted, defender] : {
             Case{Magic, PlayerRaidData::WON, Bomb},
             Case{Magic, PlayerRaidData::DRAW, Magic},
             Case{Fireball, PlayerRaidData::WON, Magic},
             Case{Fireball, PlayerRaidData::DRAW, Bomb},
             Case{Snake, PlayerRaidData::BLOCKED, Bomb},
             Case{Magic, PlayerRaidData::BLOCKED, Invalid}, // only Fireball blocks Magic, and it is not in the deck
             Case{Snake, PlayerRaidData::WON, Invalid},
         })
        EXPECT_EQ(RaidController::PickDefenderGuard(deck, attacker, wanted), defender)
            << EnumName(attacker) << " " << wanted;
    EXPECT_EQ(RaidController::PickDefenderGuard({}, Magic, PlayerRaidData::WON), Invalid);
}

TEST(RaidCards, ATapRunsTheBoundActions) {
    const auto card = Spawn("use: Village/Card")->GetComponent<RaidCard>();
    int taps = 0;
    card->BindOnClick([&] { ++taps; });
    card->BindOnClick([&] { taps += 10; });
    card->button->onClick.Raise();
    EXPECT_EQ(taps, 11);
}

TEST(RaidResultHeaders, FollowTheSumOfTheAttacks) {
    for (const auto [result, header] : {std::pair{-3, 0}, {-1, 1}, {0, 2}, {1, 3}, {3, 3}})
        EXPECT_EQ(RaidResultUI::HeaderFor(result), header) << result;
}

TEST(VillageTour, IsOverOnceTheVillageCountsItFinished) {
    EXPECT_FALSE(RaidTutorial::IsFirstPartComplete());
    Village village = RaidManager::GetPlayerVillage();
    village.IsTutorialFinished = true;
    RaidManager::UpdateVillageData(village);
    // Before, the tour stayed on until its last stage, which a player who had posted a guard never saw.
    EXPECT_TRUE(RaidTutorial::IsFirstPartComplete());
    EXPECT_TRUE(RaidTutorial::IsTutorialSeen(RaidTutorial::Stage::LowGem));

    RaidTutorial::ResetTutorial();
    Prefs::SetBool(RaidTutorial::PP_TUTORIAL_BATCH_2, true);
    RaidTutorial::ResetTutorial();
    EXPECT_TRUE(RaidTutorial::IsBatchFirstComplete());
}

// A first win past level 54 pays village gems; they reach the disk in the write that stores the win itself, so that a
// game closed during the victory neither keeps gems of a level still to win nor pays them again when it is won.
std::vector<std::pair<int, int>> savedLevelsAndGems;

void NoteWrite() {
    savedLevelsAndGems.emplace_back(UnlockManager::MaxLevelUnlocked(), RaidManager::GetPlayerVillage().gem);
}

TEST(LevelWinGems, AreStoredWithTheWin) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 60 \n pref Lifes 5 \n"
             "greeters off level-up-lesson \n start \n wait-for Buttons/Play \n"
             "village 10 2 1 \n level 60 \n wait 7");
    savedLevelsAndGems.clear();
    Prefs::writing.Add(&NoteWrite);
    game.Run("play win \n wait 2");
    Prefs::writing.Remove(&NoteWrite);
    ASSERT_FALSE(savedLevelsAndGems.empty());
    EXPECT_EQ(savedLevelsAndGems.back().first, 61);
    EXPECT_GT(savedLevelsAndGems.back().second, 10);
    for (const auto& [level, gems] : savedLevelsAndGems)
        EXPECT_EQ(level == 61, gems > 10) << "level " << level << " stored with " << gems << " gems";
}

// The village at level 60 on the map, unbuilt, with 1000 gems and its tour done.
struct VillageOnTheMap : ::testing::Test {
    Game game;

    VillageOnTheMap() {
        game.Run("greeters off piggy-lesson \n pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 60 \n start \n"
                 "greeters off love-tale wager race tourney \n wait-for Buttons/Play \n village 1000 11 0 \n wait 1");
        game.Run("expect-error \"Invalid version\" \n tap Buttons/Play \n wait 10 \n tap Tabs/Village \n wait 3");
    }
};

// A brand-new village is shielded for 48 hours as it is first opened; leaving the game keeps a running shield as it is
// and, with none running, starts one of 6 hours.
TEST(VillageShield, IsFortyEightHoursForANewVillageAndSixWhenThePlayerLeavesWithoutOne) {
    Game game;
    game.Run("greeters off piggy-lesson \n pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 60 \n start \n"
             "greeters off love-tale wager race tourney \n wait-for Buttons/Play \n wait 1");
    game.Run("expect-error \"Invalid version\" \n tap Buttons/Play \n wait 10 \n tap Tabs/Village \n wait 3");
    const auto hoursLeft = [] {
        return (RaidManager::GetPlayerVillage().ShieldEndTime - RaidManager::UtcNow()).TotalHours();
    };
    EXPECT_NEAR(hoursLeft(), 48, 0.01);
    game.Run("pause \n wait 1 \n resume \n wait 1");
    EXPECT_NEAR(hoursLeft(), 48, 0.01) << "a running shield is not shortened";
    RaidController::Instance()->PlayerVillageData.ShieldEndTime = RaidManager::UtcNow().AddMinutes(-1);
    game.Run("pause \n wait 1 \n resume \n wait 1");
    EXPECT_NEAR(hoursLeft(), 6, 0.01);
}

// The village's title names whose it is as the language says it: "IcyMoose's" in English, and so on.
TEST_F(VillageOnTheMap, ItsTitleNamesThePlayerAsTheLanguageDoes) {
    const auto progress = SceneObject::FindComponent<VillageProgressUI>();
    ASSERT_TRUE(progress && progress->playerNameTxt);
    const std::pair<const char*, const char*> cases[] = {{"EN", "Sam's"}, {"JA", "Samの村"}, {"DE", "Sams Dorf"}};
    for (const auto& [language, title] : cases) {
        TextStrings::Instance()->Initialize(language);
        QelSetting::Instance()->userSetting.SetAvtaarName("Sam");
        EXPECT_EQ(progress->playerNameTxt->Get(), title) << language;
    }
    TextStrings::Instance()->Initialize("EN");
}

// A new stage's coins for the gold piggy bank are stored with the stage itself; the coins that fly to the bank later
// only show them, so that a game closed during their flight keeps them.
TEST_F(VillageOnTheMap, ANewStagePutsItsPiggyCoinsInTheBankInTheSameWrite) {
    const auto bank = GoldPiggyBankManager::Instance();
    bank->CreateNewPiggyBank(0, 1000, false);
    ASSERT_TRUE(GoldPiggyBankManager::IsUnlocked());
    const auto village = RaidController::Instance();
    village->UpdateLandmark(0, 2, false, false);
    EXPECT_EQ(village->PlayerVillageData.landmarks[0].stage, 1);
    EXPECT_GT(bank->CollectedCoin(), 0) << "in the frame of the build";
    const int coins = bank->CollectedCoin();
    RunFrames(5 * 60);
    EXPECT_EQ(bank->CollectedCoin(), coins) << "the flight adds nothing more";
}

// The fuel pop-up fills an empty tank for 50 coins, and sells nothing while the tank is full.
TEST_F(VillageOnTheMap, AnEmptyTankIsBoughtForFiftyCoinsAndAFullOneNot) {
    RaidManager::SpendFuel(1);
    ItemManager::Instance()->AddGems(100, ReasonLabel::LocalGift);
    const int coins = ItemManager::Gems;
    game.Run("tap AttackMeter/Raid \n wait 3 \n tap RaidPurchase/Panel/Content/Buy/Price \n wait 4");
    EXPECT_EQ(ItemManager::Gems, coins - 50);
    EXPECT_EQ(RaidManager::RaidFuel(), 1);
    SceneObject::FindComponent<RaidFuelCollectUI>()->PurchaseFuel();
    EXPECT_EQ(ItemManager::Gems, coins - 50);
    EXPECT_EQ(RaidManager::RaidFuel(), 1);
}

// The village's fuel meter says that the tank is full while it is, where the time to the next fuel stands otherwise.
TEST_F(VillageOnTheMap, TheFuelMeterSaysFullWhileTheTankIs) {
    ASSERT_TRUE(RaidManager::IsFuelFull());
    game.Run("expect AttackMeter/Fuel/Track/Full");
    RaidManager::SpendFuel(1);
    game.Run("wait 1 \n expect-no AttackMeter/Fuel/Track/Full");
}

// The fuel pop-up's meter says so too: not while the tank is empty, and once the fuel bought has filled it.
TEST_F(VillageOnTheMap, TheFuelPopUpsMeterSaysFullOnceTheTankIsFilled) {
    RaidManager::SpendFuel(1);
    ItemManager::Instance()->AddGems(100, ReasonLabel::LocalGift);
    game.Run("tap AttackMeter/Raid \n wait 3 \n expect RaidPurchase/Panel/Meter/Track \n"
             "expect-no RaidPurchase/Panel/Meter/Track/Full \n tap RaidPurchase/Panel/Content/Buy/Price \n wait 4 \n"
             "expect RaidPurchase/Panel/Meter/Track/Full");
}

// The offers of fuel set their count of one in white, a size larger than the sentence.
TEST_F(VillageOnTheMap, TheFuelOffersWriteTheirOneInWhite) {
    RaidManager::SpendFuel(1);
    game.Run("tap AttackMeter/Raid \n wait 3");
    const auto offers = SceneObject::FindComponent<RaidFuelCollectUI>();
    ASSERT_TRUE(offers);
    const auto sentence = [](const char* one) { return TextStrings::GetFmt(TextId::ID_RAID_GET_FUEL, one); };
    EXPECT_EQ(offers->videoDescTxt->Get(), sentence("<size=48><color=#FFFFFFFF>1</color></size>"));
    EXPECT_EQ(offers->coinDescTxt->Get(), sentence("<size=60><color=#FFFFFFFF>1</color></size>"));
    EXPECT_EQ(offers->activePassDescTxt->Get(), sentence("<size=60><color=#FFFFFFFF>1</color></size>"));
}

TEST_F(VillageOnTheMap, AnEmptyTankIsFilledAfterTwoVideos) {
    RaidManager::SpendFuel(1);
    const auto watch = "tap RaidPurchase/Panel/Content/Video/Watch \n expect-advert video \n close-advert \n wait 3";
    game.Run(std::string("tap AttackMeter/Raid \n wait 3 \n") + watch);
    SceneObject::FindComponent<RaidFuelCollectUI>()->CollectFuel_Video();
    EXPECT_EQ(RaidManager::RaidFuel(), 0) << "after one video";
    game.Run(std::string(watch) + "\n tap RaidPurchase/Panel/Content/Video/Collect \n wait 4");
    EXPECT_EQ(RaidManager::RaidFuel(), 1);
}

// Two taps of the build pop-up's button before it has refreshed buy two stages, each at its own price.
TEST_F(VillageOnTheMap, EachStageIsBoughtAtItsOwnPrice) {
    const auto village = RaidController::Instance();
    village->ShowVillageBuildUI();
    RunFrames(60);
    ASSERT_TRUE(village->villageUpdateUI);
    const Landmark first = village->PlayerVillageData.landmarks[0];
    Landmark second = first;
    second.stage = 1;
    const int price = first.UpgradeCost() + second.UpgradeCost();
    ASSERT_LT(first.UpgradeCost(), second.UpgradeCost());
    village->villageUpdateUI->PurchaseUpgrade();
    village->villageUpdateUI->PurchaseUpgrade();
    EXPECT_EQ(village->PlayerVillageData.landmarks[0].stage, 2);
    EXPECT_EQ(RaidManager::GetPlayerVillage().gem, 1000 - price);
}

// A stage and a repair are bought with exactly their price, the button lit; with one gem fewer the button is locked and
// a tap buys nothing. A landmark at its last stage takes no more.
TEST_F(VillageOnTheMap, AStageOrARepairIsBoughtWithExactlyItsPriceAndNotAGemLess) {
    const auto village = RaidController::Instance();
    village->ShowVillageBuildUI();
    RunFrames(60);
    const auto ui = village->villageUpdateUI;
    ASSERT_TRUE(ui);
    const auto landmark = [&] { return village->PlayerVillageData.landmarks[0]; };
    const struct {
        const char* what;
        bool damaged;
    } purchases[] = {{"a stage", false}, {"a repair", true}};
    for (const auto& [what, damaged] : purchases) {
        if (damaged) {
            village->PlayerVillageData.SetDamageLandmark(0, true);
            RaidManager::UpdateVillageData(village->PlayerVillageData);
        }
        const int price = damaged ? landmark().RepairCost() : landmark().UpgradeCost();
        ASSERT_GT(price, 0) << what;
        for (const bool enough : {false, true}) {
            SCOPED_TRACE(fmt::format("{} with {} gems for {}", what, enough ? price : price - 1, price));
            const int stage = landmark().stage;
            village->PlayerVillageData.gem = enough ? price : price - 1;
            RaidManager::UpdateVillageData(village->PlayerVillageData);
            ui->SelectLandmark(0);
            EXPECT_EQ(ui->buyButtonObj->IsActiveSelf(), enough);
            EXPECT_EQ(ui->lockedBuyButtonObj->IsActiveSelf(), !enough);
            damaged ? ui->PurchaseRepair() : ui->PurchaseUpgrade();
            RunFrames(10);
            EXPECT_EQ(landmark().stage, stage + (enough && !damaged ? 1 : 0));
            EXPECT_EQ(landmark().isDamaged, damaged && !enough);
            EXPECT_EQ(RaidManager::GetPlayerVillage().gem, enough ? 0 : price - 1);
        }
    }
    while (landmark().stage < RaidManager::MAX_LANDMARK_STAGE)
        village->PlayerVillageData.IncreaseLandMarkStage(0, true);
    village->PlayerVillageData.gem = 1000;
    RaidManager::UpdateVillageData(village->PlayerVillageData);
    ui->SelectLandmark(0);
    ui->PurchaseUpgrade();
    EXPECT_EQ(landmark().stage, RaidManager::MAX_LANDMARK_STAGE);
    EXPECT_EQ(RaidManager::GetPlayerVillage().gem, 1000);
}

} // namespace
} // namespace zorbel::test
