/*
 * Checks the rules of two piggy banks: the coin piggy of GoldPiggyBankManager, which wins fill,
 * and the older one of PiggyBankManager, which spending fills during a timed event. The two
 * exclude each other, since the coin piggy is closed while the older one's event is live. Most
 * tests put a bank into a known state, move Clock forward instead of waiting, and read the
 * managers back. The last two play a level in a whole game, to see when the coins are stored and
 * how they are shown.
 */
#include "events/schedule/ShortEventSchedular.h"
#include "events/short/HappyHourManager.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Label.h"
#include "presentation/effects/ScoreText.h"
#include "services/analytics/LocalAnalytics.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "store/piggy/PiggyBankCoinEffectUI.h"
#include "store/piggy/PiggyBankManager.h"
#include "store/piggy/PiggyBankViews.h"
#include "support/Game.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace zorbel::test {
namespace {

// Replaces whatever bank the manager holds with a paid one of 250, so a test starts from a known
// count whatever was stored before.
Ref<GoldPiggyBankManager> PaidPiggy(int coins) {
    SetHighestLevel(40);
    const auto bank = GoldPiggyBankManager::Instance();
    bank->CreateNewPiggyBank(coins, 250, false);
    return bank;
}

// A win with one star adds 2 coins, and 33 + 2 is exactly the 35 that fill it. At 33 it is well
// past half and still can't be broken: the free piggy must be full, where a paid one opens from
// half on.
TEST(PiggyBank, TheFirstIsFreeAndNearlyFullAndOneWinFillsIt) {
    SetHighestLevel(11);
    const auto bank = GoldPiggyBankManager::Instance();
    ASSERT_TRUE(bank->IsFreePiggyBank());
    EXPECT_EQ(bank->CollectedCoin(), 33);
    EXPECT_EQ(bank->MaxCoinToCollect(), 35);
    EXPECT_FALSE(bank->CanBreakPiggy());
    bank->AddCoinsOnGameWin(1);
    EXPECT_TRUE(bank->IsPiggyBankFull());
    EXPECT_FALSE(bank->IsClosingTimerStart()) << "the free piggy has no last hour";

    // Breaking it credits its coins and at once puts an empty paid bank of 250 in its place.
    bank->BreakFreePiggy();
    EXPECT_EQ(ItemManager::Gems, 35);
    EXPECT_FALSE(bank->IsFreePiggyBank());
    EXPECT_EQ(bank->CollectedCoin(), 0);
    EXPECT_EQ(bank->MaxCoinToCollect(), 250);
}

TEST(PiggyBank, WinsAddByStarsUntilFullAndThenStartTheLastHour) {
    const auto bank = PaidPiggy(0);
    // The second number is the running total: one star adds 2, two add 3, three add 6, and a win
    // without stars still adds 2, which gives 2, 5, 11 and 13.
    const struct {
        int stars, coins;
    } wins[] = {{1, 2}, {2, 5}, {3, 11}, {0, 13}};
    for (auto [stars, coins] : wins) {
        bank->AddCoinsOnGameWin(stars);
        EXPECT_EQ(bank->CollectedCoin(), coins) << stars;
    }
    EXPECT_FALSE(bank->CanBreakPiggy());
    // 13 + 112 is 125, exactly half of 250, so the half itself already counts.
    bank->AddCoins(112);
    EXPECT_TRUE(bank->CanBreakPiggy()) << "from half on";

    // Three stars are worth 6 but only 2 fit. The bank stops at 250 while CoinsToAddAfterGameWin
    // keeps the full 6, and filling up starts the hour.
    bank->CreateNewPiggyBank(248, 250, false);
    bank->ResetCoinRewardOnNewGameStart();
    bank->AddCoinsOnGameWin(3);
    EXPECT_EQ(bank->CollectedCoin(), 250);
    EXPECT_EQ(bank->CoinsToAddAfterGameWin, 6);
    EXPECT_EQ(bank->GetRemainingAvailability(), TimeSpan(1, 0, 0));
    // Clears the 6 of the win before, so that the 0 below speaks for the next win alone. Ten
    // minutes into the hour that win adds nothing and leaves 50 minutes.
    bank->ResetCoinRewardOnNewGameStart();
    Clock::Advance(TimeSpan(0, 10, 0));
    bank->AddCoinsOnGameWin(3);
    EXPECT_EQ(bank->CoinsToAddAfterGameWin, 0);
    EXPECT_EQ(bank->GetRemainingAvailability(), TimeSpan(0, 50, 0)) << "a full piggy's hour is never extended";
}

TEST(PiggyBank, AHappyHourDoublesAWinsCoinsBeforeTheVideoMultipliesThem) {
    const auto bank = PaidPiggy(0);
    SetHighestLevel(25);
    // The event is forced before its pop-up is shown, since showing the pop-up is what makes the
    // happy hour live here.
    ShortEventSchedular::ForcedEvent = ShortEventSchedular::ShortEvents::HappyHour;
    HappyHourManager::Instance()->ShowEventStartPopUp();
    ASSERT_TRUE(HappyHourManager::Instance()->IsEventLive());
    const struct {
        int stars, coins;
    } wins[] = {{1, 4}, {2, 6}, {3, 12}};
    int held = 0;
    for (const auto [stars, coins] : wins) {
        // Without this the coins of one win would run into the next. The bank itself isn't reset
        // and goes 4, 10, 22.
        bank->ResetCoinRewardOnNewGameStart();
        bank->AddCoinsOnGameWin(stars);
        held += coins;
        EXPECT_EQ(bank->CoinsToAddAfterGameWin, coins) << stars;
        EXPECT_EQ(bank->CollectedCoin(), held) << stars;
    }
    // The multiplier works on the last win's doubled coins: 12 times 1.5 is 18. Twelve of those
    // are already in the bank, so only the other 6 are added, from 22 to 28.
    bank->MultiplyCoinsOnAdSeen(1.5f);
    EXPECT_EQ(bank->CoinsToAddAfterGameWin, 18);
    EXPECT_EQ(bank->CollectedCoin(), held + 6);
}

TEST(PiggyBank, AfterItsHourItIsOfferedFourTimesThenClosesForADay) {
    const auto bank = PaidPiggy(240);
    // Reaching 250 starts the last hour, and the clock then goes one second past its end.
    bank->AddCoins(10);
    Clock::Advance(TimeSpan(1, 0, 1));
    ASSERT_TRUE(bank->IsExpired());
    EXPECT_FALSE(GoldPiggyBankManager::IsUnlocked());
    // Each closing hides the offer for four hours: it is still hidden a minute before they end and
    // back a second after. Three such rounds and the closing below make the four offers.
    for (int offer = 0; offer < 3; ++offer) {
        EXPECT_FALSE(bank->IsFinalOfferSaw()) << offer;
        bank->CloseBank();
        EXPECT_TRUE(bank->IsFinalOfferSaw());
        Clock::Advance(TimeSpan(3, 59, 0));
        EXPECT_TRUE(bank->IsFinalOfferSaw());
        Clock::Advance(TimeSpan(0, 1, 1));
    }
    // The fourth closing shuts the bank itself, for a day. Check leaves the old 250 coins alone
    // until the day is over, and only then puts an empty bank in their place.
    bank->CloseBank();
    EXPECT_FALSE(GoldPiggyBankManager::IsBankOpen());
    Clock::Advance(TimeSpan(23, 59, 0));
    bank->Check();
    EXPECT_EQ(bank->CollectedCoin(), 250);
    Clock::Advance(TimeSpan(0, 1, 1));
    bank->Check();
    EXPECT_TRUE(GoldPiggyBankManager::IsBankOpen());
    EXPECT_EQ(bank->CollectedCoin(), 0);
    EXPECT_EQ(bank->MaxCoinToCollect(), 250);
}

TEST(PiggyBank, APurchaseDeliveredWithNoPiggyInMemoryPaysTheStoredOne) {
    const auto bank = PaidPiggy(180);
    // Drops the bank from memory only. The purchase then has to find the 180 coins in the stored
    // model, which CreateNewPiggyBank must have written.
    bank->piggyBankModel.reset();
    int broken = 0;
    GoldPiggyBankManager::OnPiggyBankPurchased.Add(nullptr, [&] { ++broken; });
    bank->OnPiggyPurchaseSuccess(true);
    EXPECT_EQ(ItemManager::Gems, 180);
    EXPECT_EQ(broken, 1);
    // Read straight from the preferences: the emptied bank must be stored too, or the next load
    // would bring back coins that have been paid out.
    EXPECT_EQ(
        QelJsonConvert::DeserializePlayerPrefs<GoldPiggyBankModel>(GoldPiggyBankManager::PIGGY_BANK_MODEL_KEY).Coins,
        0);
}

TEST(PiggyBank, TheHalfFullDealIsUsedUpByItsSecondShowingAndTheFullOneForAHundredLevels) {
    SetHighestLevel(150);
    const auto bank = GoldPiggyBankManager::Instance();
    bank->CreateNewPiggyBank(130, 250, false);
    EXPECT_TRUE(GoldPiggyBankManager::IsLevelValidForSpecialDeal());
    // Each call moves the deal on by one step: the first leaves the half-full flag unset, the
    // second sets it, and the third sets the full one, although the bank still holds 130 coins.
    bank->SetBoolForSpecialDealShown();
    EXPECT_FALSE(bank->piggyBankModel->SpecialDealShownWhenHalfFull);
    bank->SetBoolForSpecialDealShown();
    EXPECT_TRUE(bank->piggyBankModel->SpecialDealShownWhenHalfFull);
    bank->SetBoolForSpecialDealShown();
    EXPECT_TRUE(bank->piggyBankModel->SpecialDealShownWhenFull);
    EXPECT_FALSE(GoldPiggyBankManager::IsLevelValidForSpecialDeal());
    // The full deal, used up at level 150, no longer blocks the offer at 200.
    SetHighestLevel(200);
    EXPECT_TRUE(GoldPiggyBankManager::IsLevelValidForSpecialDeal());
}

TEST(PiggyBank, TheDealIsOfferedAboveHalfAndWhenFullToThoseWhoNeverPaidAboveLevelHundred) {
    // Asking doesn't use the deal up, only SetBoolForSpecialDealShown does, so one bank can be
    // asked 400 times. For a fair coin the deviation is 10 draws, so the tolerance of 60 is six of
    // them.
    const auto offeredIn = [](int coins) {
        const auto bank = GoldPiggyBankManager::Instance();
        bank->CreateNewPiggyBank(coins, 250, false);
        int offered = 0;
        for (int draw = 0; draw < 400; ++draw)
            offered += bank->CanShowSpecialDeal() ? 1 : 0;
        return offered;
    };
    SetHighestLevel(101);
    // Exactly half is too little: of 250 coins the deal needs at least 126. The cases after it
    // change one condition at a time, first the spending and then the level.
    EXPECT_EQ(offeredIn(125), 0);
    EXPECT_NEAR(offeredIn(126), 200, 60) << "a coin flip";
    LocalAnalytics::Instance()->LocalData().TierValue = 1;
    EXPECT_EQ(offeredIn(126), 0);
    LocalAnalytics::Instance()->LocalData().TierValue = 0;
    SetHighestLevel(100);
    EXPECT_EQ(offeredIn(126), 0);

    SetHighestLevel(101);
    const auto bank = GoldPiggyBankManager::Instance();
    bank->CreateNewPiggyBank(250, 250, false);
    // With the half-full deal marked as used, an offer can only be the full one.
    bank->piggyBankModel->SpecialDealShownWhenHalfFull = true;
    int offered = 0;
    for (int draw = 0; draw < 400; ++draw)
        offered += bank->CanShowSpecialDeal() ? 1 : 0;
    EXPECT_NEAR(offered, 200, 60) << "the full deal";
}

TEST(LegacyPiggy, AReadyTimerFromAnOlderVersionStartsAnEventThatClosesTheCoinPiggy) {
    SetHighestLevel(20);
    const auto legacy = PiggyBankManager::Instance();
    EXPECT_TRUE(GoldPiggyBankManager::IsBankOpen());
    // Spending before the event is live must not start it.
    ItemManager::GemsSpend.Raise(100);
    EXPECT_FALSE(legacy->IsPiggyLive());

    legacy->EnableForTesting();
    legacy->Init();
    Clock::Advance(TimeSpan(0, 0, 1));
    ASSERT_TRUE(legacy->IsPiggyLive());
    EXPECT_FALSE(GoldPiggyBankManager::IsBankOpen());
    // The rate follows what the piggy holds before the spending. At 240, below half of 500, a
    // spend of 100 brings 20% and makes 260, even though it crosses 250 on the way; the next
    // brings 10% and makes 270.
    legacy->piggyBankModel->Coins = 240;
    ItemManager::GemsSpend.Raise(100);
    EXPECT_EQ(legacy->GetCollectedCoins(), 260);
    ItemManager::GemsSpend.Raise(100);
    EXPECT_EQ(legacy->GetCollectedCoins(), 270);
    // The event lasts 72 hours, and the coin piggy opens again when it ends.
    Clock::Advance(TimeSpan(72, 0, 0));
    EXPECT_TRUE(GoldPiggyBankManager::IsBankOpen());
}

/// The old piggy's pop-up over a live event of so many coins.
Ref<PiggyBankUI> OldPiggyPopUp(float coins) {
    SetHighestLevel(20);
    TextStrings::Instance();
    QelUpdateManager::Instance();
    // Initialize starts the event, and the coins are set after it so that they stand whatever it
    // fills in. The event is live only after its start, hence the second on the clock.
    const auto legacy = PiggyBankManager::Instance();
    legacy->piggyBankModel->Initialize();
    legacy->piggyBankModel->Coins = coins;
    Clock::Advance(TimeSpan(0, 0, 1));
    return Instantiate(Resources::LoadTemplate<PiggyBankUI>(PiggyBankButton::POPUP_TEMPLATE));
}

TEST(LegacyPiggy, TheDescriptionAimsAtHalfThenFullThenTheCashback) {
    // The slider measures against the next goal, not against a fixed total: 100 of the 250 for
    // half is 0.4, 260 of 500 is 0.52, and 500 of 500 is 1.
    const struct {
        float coins;
        const char *heading, *message;
        float slider;
    } cases[] = {{100, "Fill it halfway to break it", "Get 20% cashback of your coin spend", 0.4f},
                 {260, "Fill it up for the best deal", "Get 10% cashback of your coin spend", 0.52f},
                 {500, "Piggy is full!", "Collect your cashback now!", 1}};
    for (const auto& [coins, heading, message, slider] : cases) {
        const auto popup = OldPiggyPopUp(coins);
        popup->ShowDescriptionPopUp();
        EXPECT_EQ(popup->headingTxt->Get(), heading) << coins;
        EXPECT_EQ(popup->messageTxt->Get(), message) << coins;
        EXPECT_NEAR(popup->slider->CurValue(), slider, 0.001f) << coins;
        Destroy(popup->Owner());
    }
}

TEST(LegacyPiggy, ItsResetEmptiesThePiggyAndClosesOnceTheCounterHasCountedDown) {
    const auto popup = OldPiggyPopUp(300);
    popup->ShowFullPopUp();
    RunFrames(2);
    EXPECT_EQ(popup->counter->GetComponent<QelText>()->Get(), "300");
    // The second call stands for a second tap and must change nothing. The coins are gone at once,
    // while the counter on screen still runs down from 300.
    popup->ResetPiggy();
    popup->ResetPiggy();
    EXPECT_EQ(PiggyBankManager::Instance()->GetCollectedCoins(), 0);
    EXPECT_EQ(PiggyCoinCounter::CountSeconds(300, 0), 1) << "a count down takes the shortest time";
    // The count takes one second and the pop-up waits half a second more, so at 1.2 seconds it
    // reads 0 and is still open, and a second later it has closed.
    RunSeconds(1.2);
    EXPECT_EQ(popup->counter->GetComponent<QelText>()->Get(), "0");
    EXPECT_TRUE(popup->Showing()) << "half a second after the count";
    RunSeconds(1);
    EXPECT_FALSE(popup) << "closed and gone";
}

TEST(LegacyPiggy, ItsButtonHidesItselfAndItsEventEndsItsPopUp) {
    const auto popup = OldPiggyPopUp(120);
    const auto button = Instantiate(Resources::LoadTemplate("Map/Hud"))->Find("SafeArea/TopBar/Corner/OldPiggy");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsActiveSelf());
    popup->ShowInfoPopUp();
    EXPECT_EQ(popup->infoTxt->Get(), "Get 20% cashback of your coin spend");
    PiggyBankManager::Instance()->NetCoinsAdded = 24;
    const auto strip = popup->Owner().Find("NewCoins")->GetComponent<PiggyNewCoinsAnim>();
    strip->Show();
    EXPECT_EQ(strip->newCoinsTxt->Get(), "+24");
    EXPECT_EQ(strip->coinsTxt->Get(), "120");
    EXPECT_EQ(PiggyBankManager::Instance()->NetCoinsAdded, 0) << "told once";
    // Together with the second that OldPiggyPopUp moved the clock, this leaves nine seconds of the
    // 72 hours, so the pop-up must stay. The eight seconds below leave the last one to the frames
    // that run.
    Clock::Advance(TimeSpan(71, 59, 50));
    RunSeconds(1);
    ASSERT_TRUE(popup->Showing());
    Clock::Advance(TimeSpan(0, 0, 8));
    RunSeconds(2);
    EXPECT_FALSE(popup) << "closed with the event's last second";
}

// A won level's piggy coins reach the disk in the write that stores the win itself, so that a game closed during the
// victory cannot pay them again when the level is played once more.
std::vector<std::pair<int, int>> savedLevelsAndCoins;

// Runs at each write of the preferences and pairs the highest level with the coins in the stored
// bank, not those in memory. With no bank stored it notes -1, which counts as unpaid below.
void NoteWrite() {
    const auto stored = QelJsonConvert::DeserializeObject<std::optional<GoldPiggyBankModel>>(
        Prefs::GetString(GoldPiggyBankManager::PIGGY_BANK_MODEL_KEY));
    savedLevelsAndCoins.emplace_back(UnlockManager::MaxLevelUnlocked(), stored ? stored->Coins : -1);
}

TEST(PiggyBankWinCoins, AreStoredWithTheWin) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 60 \n pref Lifes 5 \n"
             "greeters off level-up-lesson \n start \n wait-for Buttons/Play");
    // Set once the game is running, so that its start can't replace the bank. From here more than
    // 100 coins means that the win has been paid in.
    GoldPiggyBankManager::Instance()->CreateNewPiggyBank(100, 250, false);
    game.Run("level 60 \n wait 7");
    // Only writes from the win onwards count. The listener comes off before the assertions, so a
    // failing one can't leave it attached for later tests.
    savedLevelsAndCoins.clear();
    Prefs::writing.Add(&NoteWrite);
    game.Run("play win \n wait 2");
    Prefs::writing.Remove(&NoteWrite);
    ASSERT_FALSE(savedLevelsAndCoins.empty());
    EXPECT_EQ(savedLevelsAndCoins.back().first, 61);
    EXPECT_GT(savedLevelsAndCoins.back().second, 100);
    // Holds for each write, not just the last: level 61 without the coins, or the coins while the
    // level is still 60, would be a moment at which closing the game splits the two.
    for (const auto& [level, coins] : savedLevelsAndCoins)
        EXPECT_EQ(level == 61, coins > 100) << "level " << level << " stored with " << coins << " coins";
}

// The coins of a win fly into the bank under their count, and the count rises from the bank as they land: the number
// alone, both times.
TEST(PiggyBankWinCoins, AreCountedByTheirNumberAlone) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 10 \n pref Lifes 5 \n greeters off level-up-lesson \n"
             "start \n wait-for Buttons/Play \n level 10 \n wait 7 \n play 200 \n"
             "wait-for PiggyEffect/Blocker/SafeArea/Reward 60");
    const auto effect = PiggyBankCoinEffectUI::Instance();
    const std::string count = std::to_string(GoldPiggyBankManager::Instance()->CoinsToAddAfterGameWin);
    // A win worth nothing would show 0 and prove nothing about the format.
    ASSERT_NE(count, "0");
    EXPECT_EQ(effect->rewardCoinsText->Get(), count);
    ASSERT_TRUE(effect->coinAddTxt);
    const Ref<ScoreText> added = effect->coinAddTxt;
    // The second label comes on only once coins land in the bank, so the test waits for it before
    // reading its text.
    ASSERT_TRUE(RunUntil([&] { return added->Owner().IsActive(); }, 10));
    EXPECT_EQ(added->txt->text, count);
}

} // namespace
} // namespace zorbel::test
