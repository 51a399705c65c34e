/*
 * Checks the score bar, the text effects and the menus around a level: restart, continue, the win
 * pop-up with its deal, advert and chest, and the rating. Many tests set a counter or a stored
 * preference, call the menu's method directly and read the result from the widgets or the item
 * store. Others drive the game by short scripts whose waits are part of the check, since they
 * place an action before or after a time limit. Tables of cases are often run in one level, so a
 * row can start from the state the previous row left.
 */
#include "LevelTest.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/AdvertCard.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvents.h"
#include "play/hud/GameplayScoreBoard.h"
#include "play/hud/ScoreTextEffect.h"
#include "play/hud/TextEffects.h"
#include "play/menus/WinMenuAddons.h"
#include "play/menus/WinMenuPopUp.h"
#include "play/scene/GameSceneController.h"
#include "play/scene/GameSceneLoader.h"
#include "presentation/effects/ScoreText.h"
#include "services/ads/offers/VideoChestButton.h"
#include "store/billing/BillingManager.h"
#include "support/GameData.h"

#include <set>

namespace zorbel::test {

using LevelMenus = LevelTest;

TEST_F(LevelMenus, AStarLightsUpOnceItsScoreIsPassed) {
    Begin(12);
    const auto board = level->scoreBoard;
    // The targets have to be set before Initialize, which places the markers by them. The bar is
    // 384 wide and stands for 1.05 times the top target, so the first marker is at 1000 / 3150 *
    // 384 = 121.9.
    level->starTargets = {1000, 2000, 3000};
    board->Initialize();
    const auto star = board->StarTargetFlags.front();
    EXPECT_NEAR(star->Rect()->AnchoredPosition().x, 121.9f, 0.1f);
    // A score equal to the target leaves the star dark; one point more lights it.
    for (const int score : {1000, 1001}) {
        level->currentScore = score;
        game.Run("wait 0.2");
        EXPECT_EQ(star->Child(0)->GetComponent<Image>()->sprite == board->fillStar, score == 1001);
    }
}

// Each marker stands at its score's place on the bar, and the fill reaches it as its star lights. Stars with close
// scores are drawn apart, each leaving a notch at its own place.
TEST_F(LevelMenus, EachMarkerStandsAtItsScoreAndCloseStarsAreDrawnApart) {
    Begin(12);
    const auto board = level->scoreBoard;
    const auto marker = [&](int index) { return board->StarTargetFlags.at(index); };
    const float across = marker(0)->Rect()->Size().x;
    const auto fill = board->progressBar->progressBarFill;
    // The fill's right end, in the coordinates of the markers: it grows from the left end of the bar's track, inside
    // its rim.
    const float trackStart = board->progressBar->Owner().Rect()->AnchoredPosition().x +
                             fill->Owner().Parent()->Rect()->AnchoredPosition().x + 8;
    const auto fillEnd = [&] { return trackStart + fill->Size().x; };
    const struct {
        std::array<int, 3> targets;
        // In the second case the first two places are 347.4 and 353.5, much closer than a star is
        // wide. In the third, 3140 gives 364.6, which is to the right of the last marker at 360,
        // yet the stars still have to be drawn in their order.
        bool apart;
    } cases[] = {{{1000, 2000, 3000}, false}, {{2850, 2900, 3000}, true}, {{2991, 3140, 3150}, true}};
    for (const auto& [targets, apart] : cases) {
        level->starTargets = targets;
        level->currentScore = 0;
        board->Initialize();
        for (int index = 0; index < 2; ++index) {
            const float place = static_cast<float>(targets[index]) / (targets[2] * 1.05f) * 384;
            EXPECT_NEAR(marker(index)->Rect()->AnchoredPosition().x, place, 0.01f) << targets[index];
        }
        // The formula would give 384 / 1.05 = 365.7 for the top target whatever its value, but the
        // last marker stands at a fixed 360.
        EXPECT_FLOAT_EQ(marker(2)->Rect()->AnchoredPosition().x, 360);
        // Child 1 is the notch, shown when the star has been moved away from its marker. Child 0
        // is the star itself, whose own offset is added to the marker's place below.
        EXPECT_EQ(marker(1)->Child(1)->IsActive(), apart) << targets[1];
        // Where each star is drawn: no two cover each other.
        const auto drawnAt = [&](int index) {
            return marker(index)->Rect()->AnchoredPosition().x + marker(index)->Child(0)->Rect()->AnchoredPosition().x;
        };
        EXPECT_GE(drawnAt(1) - drawnAt(0), across * 0.99f) << targets[0];
        EXPECT_GE(drawnAt(2) - drawnAt(1), across * 0.99f) << targets[1];
        for (int index = 0; index < 3; ++index) {
            level->currentScore = targets[index];
            game.Run("wait 0.2");
            // The tolerance of 8 leaves room for the last marker, which does not stand exactly at
            // its score's place.
            EXPECT_NEAR(fillEnd(), marker(index)->Rect()->AnchoredPosition().x, 8) << "star " << index;
            EXPECT_NE(marker(index)->Child(0)->GetComponent<Image>()->sprite, board->fillStar) << "at its score";
            level->currentScore = targets[index] + 1;
            game.Run("wait 0.2");
            EXPECT_EQ(marker(index)->Child(0)->GetComponent<Image>()->sprite, board->fillStar) << "just past it";
        }
    }
}

TEST_F(LevelMenus, ComboBannersKeepTheirDistanceAndEndAnEncouragement) {
    Begin(12);
    level->textEffects->ShowGratification(false);
    game.Run("wait 0.5 \n expect Encouragement");
    // The third combo replaces the encouragement at once. The fourth comes 5 seconds after it and
    // is not shown; the fifth comes 12.5 seconds after it and is, so the required distance lies
    // between the two. Changing a wait in these scripts can move a call across that limit.
    level->textEffects->Combo(3);
    game.Run("wait 0.5 \n expect Combo/Word \n expect-no Encouragement \n wait 4.5");
    level->textEffects->Combo(4);
    game.Run("wait 0.5 \n expect-no Combo/Word \n wait 7");
    level->textEffects->Combo(5);
    game.Run("wait 0.5 \n expect Combo/Word");
}

/// On a 9:16 and a 9:20 screen.
class TopRowPraise : public testing::TestWithParam<Vec2i> {};

TEST_P(TopRowPraise, StaysBelowTheHeader) {
    // The screen size is fixed when the game is constructed, so this test builds its own game and
    // bot instead of using the fixture.
    Game game{GetParam()};
    driver::Bot bot{game, {}};
    game.Start();
    LevelPlayerPrefs::SetUnlock(3);
    driver::Bot::OpenLevel(game, 3);
    ASSERT_TRUE(bot.WaitForTurn());
    const auto level = GameplayController::Instance();
    const Camera& camera = *Camera::Main();
    // The camera's upper edge is its centre plus orthographicSize; the praise is asked for 0.8
    // below that, where it would run into the header if it were left in place.
    const float topRow = camera.Owner().Position().y + camera.orthographicSize - 0.8f;
    ScoreTextEffect::Instance()->ShowScoreTxt({0, topRow, 0}, 880, true, 12);
    const auto& praise = ScoreTextEffect::Instance()->megaScoreTxt->Owner();
    const float header = UiEvents::ScreenRect(level->gameSceneController->topPanel->Owner()).y;
    // Its two lines stand 0.4 above and below its place.
    for (int frame = 0; frame < 60 && praise.IsActive(); ++frame) {
        EXPECT_LT(camera.WorldToScreenPoint(praise.Position() + Vec3(0, 0.4f, 0)).y, header) << "frame " << frame;
        game.RunFrames();
    }
}

// GoogleTest needs a distinct name for each parameter. A third size would get one of these two
// names again, so the naming has to be extended along with the values.
INSTANTIATE_TEST_SUITE_P(LevelMenus, TopRowPraise, testing::Values(Vec2i{720, 1280}, Vec2i{720, 1600}),
                         [](const auto& info) { return info.param.y > 1280 ? "Tall" : "Usual"; });

TEST_F(LevelMenus, ARestartForfeitsEventKeysOnlyWhenItHappens) {
    Begin(12);
    const auto events = LiveOpsManager::Instance();
    events->KeysCollectedInCurrentLevel = 3;
    // Spends the whole stock, so the confirmed restart cannot be paid for. Backing out has to
    // leave both the level and its keys as they were.
    ItemManager::Instance()->SpendLife(ItemManager::Lifes);
    level->gameSceneController->QuitAndRestartGameUsingLife();
    game.Run("wait 1 \n tap \"Yes\" \n wait 2 \n back \n wait 1");
    ASSERT_TRUE(level);
    EXPECT_EQ(events->KeysCollectedInCurrentLevel, 3);

    // With exactly one life the restart goes through: the life is gone, the old level is destroyed
    // and its keys are forfeited.
    ItemManager::Instance()->AddLife();
    level->gameSceneController->QuitAndRestartGameUsingLife();
    game.Run("wait 1 \n tap \"Yes\" \n wait 5 \n expect-pref Lifes 0");
    EXPECT_FALSE(level);
    EXPECT_EQ(events->KeysCollectedInCurrentLevel, 0);
}

TEST_F(LevelMenus, ThePassContinuesALevelOnlyWhileTheOfferIsOpen) {
    Begin(12);
    UnlockManager::SetLevelUpStatus(true);
    game.Run("play lose \n wait-for PlayOn \n wait 1 \n expect-no VideoOffer");
    // Raised while the offer is open, the award closes it and the level goes on with 9 balls.
    BillingManager::ProductAwarded.Raise(BillingManager::Ids::ZIDIVUV_IRIR);
    game.Run("wait 2 \n expect-no PlayOn");
    EXPECT_EQ(level->RealRemaingBubble(), 9);

    // Here the offer is dismissed by the two steps back before the same award is raised, so the
    // level stays ended with no balls.
    game.Run("play lose \n wait-for PlayOn \n wait 1 \n back \n wait 1 \n back \n wait 1");
    BillingManager::ProductAwarded.Raise(BillingManager::Ids::ZIDIVUV_IRIR);
    EXPECT_TRUE(level->gameEnded);
    EXPECT_EQ(level->RealRemaingBubble(), 0);
}

TEST_F(LevelMenus, TheDealWaitsADayAfterItIsTakenAndTwoHoursAfterADecline) {
    Begin(12);
    const auto deal = level->gameSceneController->winMenuPopUp->GetComponent<WinMenuAddons>();
    const auto timers = QelEventManager::Instance();
    deal->IsSpecialDealAvailable = true;
    // The rows build on each other: two declines count up to 2, taking the deal sets the count to
    // 0, and the next decline makes it 1. Reordering them changes the expected counts.
    for (const auto& [taken, hours, declines] :
         {std::tuple{false, 2, 1}, {false, 2, 2}, {true, 24, 0}, {false, 2, 1}}) {
        deal->IsDealTaken = taken;
        deal->CloseContent();
        EXPECT_NEAR(timers->GetTimeRemaining(WinMenuAddons::PP_KEY_DEAL_EVENT).TotalHours(), hours, 0.01);
        EXPECT_EQ(WinMenuAddons::SpecialOfferDeclinedTimes(), declines);
    }
}

TEST_F(LevelMenus, TheDealOffersNoMoreLivesThanTheCapHasRoomFor) {
    Begin(12);
    const auto deal = level->gameSceneController->winMenuPopUp->GetComponent<WinMenuAddons>();
    for (const int missing : {0, 1, 3}) {
        ItemManager::Lifes = ItemManager::CapOfLife() - missing;
        // The quantity varies from draw to draw, so 40 draws are collected and the largest is
        // compared. With three lives missing, a 1 or a 2 may also appear, but a 3 has to come up
        // and a 4 must not.
        std::set<int> offered;
        for (int draw = 0; draw < 40; ++draw) {
            deal->PopulateReward();
            offered.insert(deal->SpecialSale.at(0).quantity);
            EXPECT_EQ(deal->HeartCount->Get(), "x" + std::to_string(deal->SpecialSale.at(0).quantity));
        }
        // Three are drawn now and then, and as many as fit are offered.
        EXPECT_EQ(*offered.rbegin(), missing) << missing << " missing";
    }
}

TEST(WinMenuInterstitial, ComesEveryCadenceOfCompletedLevelsAndNeverAtACadenceOf0) {
    const struct {
        int completed, cadence;
        bool due;
    } cases[] = {{9, 3, true}, {10, 3, false}, {11, 3, false}, {12, 3, true}, {1, 0, false},
                 {7, 1, true}, {7, -1, true},  {8, -4, true},  {6, -4, false}};
    for (const auto& [completed, cadence, due] : cases)
        EXPECT_EQ(WinMenuPopUp::IsInterstitialDue(completed, cadence), due) << completed << " every " << cadence;

    Game game;
    game.Run("start");
    SetRemote("TQN604_interstitial_level_1_49", 7);
    SetRemote("TQN604_interstitial_level_50_299", 11);
    SetRemote("TQN604_interstitial_level_300", 13);
    // Both ends of each band are tried: 49 still takes the first value and 50 the second, 299 the
    // second and 300 the third.
    for (const auto& [completed, cadence] : {std::pair{1, 7}, {49, 7}, {50, 11}, {299, 11}, {300, 13}})
        EXPECT_EQ(WinMenuPopUp::InterstitialCadence(completed), cadence) << completed;
}

TEST_F(LevelMenus, TheWinPopUpCountsCompletedLevelsUpToTheLevelWonAndATapLeavesOnce) {
    Begin(2);
    const auto win = level->gameSceneController->winMenuPopUp;
    // The new count is the larger of the stored count plus one and the level won: 40 becomes 41 at
    // level 2, but 120 at level 120, and 0 becomes 2 at level 2.
    for (const auto& [stored, levelWon, counted] : {std::tuple{40, 2, 41}, {40, 120, 120}, {0, 2, 2}}) {
        Prefs::SetInt(WinMenuPopUp::PP_KEY_COMPLETED_LEVELS, stored);
        GlobalData::Level = levelWon;
        win->Show(false);
        EXPECT_EQ(Prefs::GetInt(WinMenuPopUp::PP_KEY_COMPLETED_LEVELS), counted) << stored << ", " << levelWon;
    }
    GlobalData::Level = 2;
    // A second tap before the curtain covers the screen leaves nothing a second time: the offer is declined once.
    const auto deal = win->GetComponent<WinMenuAddons>();
    deal->IsSpecialDealAvailable = true;
    WinMenuAddons::SetSpecialOfferDeclinedTimes(0);
    win->TapToContinue();
    win->TapToContinue();
    EXPECT_EQ(WinMenuAddons::SpecialOfferDeclinedTimes(), 1);
}

TEST_F(LevelMenus, TheTapThatLeavesAWinShowsTheInterstitialWhenTheCountIsDue) {
    Begin(2);
    SetRemote("TQN604_interstitial_level_1_49", 2);
    game.RunSeconds(3);
    const auto win = level->gameSceneController->winMenuPopUp;
    // Show raises the stored 3 to 4, a multiple of the cadence of 2 set above, so the advert is
    // due at the tap.
    Prefs::SetInt(WinMenuPopUp::PP_KEY_COMPLETED_LEVELS, 3);
    win->Show(false);
    const int before = AdvertCard::OpenedCount();
    win->TapToContinue();
    ASSERT_TRUE(game.RunUntil([&] { return AdvertCard::OpenedCount() > before; }, 5))
        << "no advert after the fourth win";
    EXPECT_EQ(AdvertCard::Current()->kind, AdvertCard::Kind::Interstitial);
}

TEST_F(LevelMenus, TheWinChestPaysAsTheVideoPaysAndItsFlightPaysNothingMore) {
    Begin(22);
    const auto win = level->gameSceneController->winMenuPopUp;
    win->Show(false);
    const auto chest = win->GetComponentInChildren<WinMenuRewardVideoButton>();
    ASSERT_TRUE(chest && chest->Owner().IsActive());
    // Taken before the click so that the difference is the chest's payment alone.
    const int coins = ItemManager::Gems;
    chest->OnClick();
    ASSERT_TRUE(game.RunUntil([] { return AdvertCard::CanClose(); }, AdvertCard::COUNTDOWN_SECONDS + 2));
    AdvertCard::Close();
    // A kill from here on, before the coins have flown in, finds them in the store.
    ASSERT_TRUE(game.RunUntil([&] { return !chest->IsInteractable(); }, 3));
    const int paid = ItemManager::Gems - coins;
    EXPECT_GE(paid, 3);
    EXPECT_LE(paid, 5);
    game.RunSeconds(3);
    EXPECT_EQ(ItemManager::Gems - coins, paid);
}

TEST_F(LevelMenus, ALevelIsRatedOnce) {
    game.Run("remote can_show_level_rating true");
    Begin(12);
    game.Run("play win \n wait-for InLove \n wait 3 \n tap InLove \n wait 1 \n expect Agreement/Percent");
    EXPECT_TRUE(LevelPlayerPrefs::GetLevelRatedStatus(12));
}

TEST(BirdHits, AreReadBackByTheNextLoader) {
    const auto first = SpawnComponent<GameSceneLoader>();
    RunFrames(2);
    first->BirdHit(37);
    DestroyNow(first->Owner());

    // The first loader is destroyed, so the second can know of 37 only through what was stored
    // outside it. 38 shows that the answer is not simply yes for any number.
    const auto second = SpawnComponent<GameSceneLoader>();
    RunFrames(2);
    EXPECT_TRUE(second->IsBirdHit(37));
    EXPECT_FALSE(second->IsBirdHit(38));
}

} // namespace zorbel::test
