/*
 * Drives the running game with short scripts and checks what it does when the player comes back to
 * the map: the pop-ups it opens, the coins and lives it hands out, the state it leaves behind.
 * Most tests follow one path: build a MapVisit, set the static flags and saved values that a
 * finished level or a notification would have left, call Open, then read the same statics and the
 * scene's objects. The order matters, as the map acts on those flags while it opens. Several tests
 * open the map a second time to show that a flag was used up. The comic strip test starts from the
 * menu instead and follows the panels by the clock.
 */
#include "foundation/Constants.h"
#include "foundation/storage/InMemoryMap.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/Extensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/ui/Image.h"
#include "play/BonusLevel.h"
#include "play/boosts/BoostButton.h"
#include "play/endless/NeverlandButton.h"
#include "play/endless/NeverlandManager.h"
#include "play/endless/NeverlandPreRollUI.h"
#include "shell/QelLoading.h"
#include "shell/SpriteLoader.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/buttons/WhatsNextButton.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/prelevel/PreLevelPopUp.h"
#include "shell/map/scroll/TouchScroller.h"
#include "shell/map/worlds/ComingSoonButton.h"
#include "shell/menu/ComicStripsManager.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

using Map = LevelSelectController;
using test::RunUntil;

/// The real game, on the map of a player who has reached some level.
struct MapVisit {
    // The preferences are set before the start command, and the script ends a second after the
    // menu's Play button has appeared. For 25 it reads "pref MaxUnlockedLevel 25", and the tourney
    // comparison is written out as true or false.
    explicit MapVisit(int highestLevel) {
        // This month's pass, the open tourney and a running star duel have already been presented, and the love tale
        // is off, so that none of them holds the map.
        game.Run(
            fmt::format("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel {} \n greeters off pass love-tale duel \n "
                        "pref NewTourneyManager.IsTourneyUnlocked {} \n start \n wait-for Buttons/Play \n wait 1",
                        highestLevel, highestLevel >= UnlockManager::TourneyUnlockLevel));
    }

    /// Opens the map and waits until the sequence has freed it.
    void Open() {
        QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
        // The map's instance can exist while the loading effect still covers it, so both
        // conditions must hold in the same check.
        ASSERT_TRUE(RunUntil([] { return Map::HasInstance() && QelLoading::Instance()->IsSnowFlakeHidden(); }));
        // The marker may move only once no opening or offer holds the map, which makes this the
        // sign that the sequence is over. A failed assertion here leaves only Open, and the
        // calling test goes on.
        ASSERT_TRUE(RunUntil([] { return ShowAdPopup::Instance()->CanMoveLevelIndicator(); }));
    }

    // Needs an open map, since the pop-up is taken from the map's instance. The wait uses EXPECT
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    Ref<PreLevelPopUp> OpenPreLevel(int level) {
        Map::ShowPlayDialog(level);
        const auto popup = Map::Instance()->preLevelPopup.Get();
        EXPECT_TRUE(RunUntil([popup] { return popup->Owner().IsActive(); }));
        game.Run("wait 1");
        return popup;
    }

    test::Game game;
};

TEST(ReturnToMap, RunsAKeptOpeningOnceAndHoldsTheMarkerUntilItEnds) {
    MapVisit visit(25);
    visit.Open();
    const auto sequence = ShowAdPopup::Instance();
    int openings = 0;
    // Registers the opening without running it and gets back the action that ends it. Until that
    // action is called, the marker and the scrolling stay held.
    const Action done = sequence->SetUnlockingFunction([&openings] { ++openings; });

    // The sequence tries the same opening in two places when a box stands at the end of a world.
    EXPECT_TRUE(sequence->CallUnlockingFunction());
    // The first call used the opening up, so the second reports false and the count stays at 1.
    EXPECT_FALSE(sequence->CallUnlockingFunction());
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(sequence->CanMoveLevelIndicator());
    EXPECT_FALSE(TouchScroller::Enabled);
    done();
    EXPECT_TRUE(sequence->CanMoveLevelIndicator());
    EXPECT_TRUE(TouchScroller::Enabled);
}

TEST(ReturnToMap, PaysTheBonusLevelsCoinsOnce) {
    MapVisit visit(25);
    // Taken before the map opens, so the checks compare a difference and do not depend on how many
    // coins a new player starts with.
    const int coins = ItemManager::Gems;
    BonusLevel::startBonusLevel = true;
    BonusLevel::coinCollected = 40;
    visit.Open();
    visit.game.Run("wait 2");
    EXPECT_EQ(ItemManager::Gems, coins + 40);
    EXPECT_EQ(BonusLevel::coinCollected, 0);
    EXPECT_FALSE(BonusLevel::startBonusLevel);

    // A second visit finds the flag cleared and the count at zero. Were either check above met but
    // the payment repeated, the total would be 80 above the start, not 40.
    visit.Open();
    EXPECT_EQ(ItemManager::Gems, coins + 40);
}

TEST(ReturnToMap, FromAnEndlessRunReopensTheEndlessPageAndOffersNothingElse) {
    MapVisit visit(130);
    // Outlasts the first seconds of the session, in which no offer is made anyway. Without this
    // wait, the missing purchase dialog would prove nothing about the endless run.
    visit.game.Run("wait 11");
    NeverlandManager::Instance()->NeverlandPlayed = true;
    visit.Open();
    visit.game.Run("wait 1 \n expect-no QelDialogBuyUIPopUp/Panel/Buy");
    EXPECT_TRUE(MapUI::Instance()->IsNeverlandUIActive());
    EXPECT_TRUE(MapUI::Instance()->neverlandBtn->neverlandPreRollUI()->Owner().IsActive());
    EXPECT_FALSE(NeverlandManager::Instance()->NeverlandPlayed);
}

TEST(ReturnToMap, AnAppOpenedFromTheGiftNotificationGivesHoursOfFreeLives) {
    MapVisit visit(25);
    AppConfig::ImmediateNotifOpen = true;
    visit.Open();
    visit.game.Run("wait-for \"Accept\" \n wait 1");
    // Showing the gift grants nothing yet; the free lives begin with the tap on Accept.
    EXPECT_FALSE(ItemManager::Instance()->HasInfiniteLife());
    visit.game.Run("tap \"Accept\" \n wait 3");
    const double hours = ItemManager::Instance()->GetInfiniteTimeRemaining().TotalHours();
    // The bounds leave the exact length open. The lower one sits below two hours because the time
    // is already running: two hours less the three seconds waited is about 1.999.
    EXPECT_TRUE(hours > 1.9 && hours <= 5) << hours;
    EXPECT_FALSE(AppConfig::ImmediateNotifOpen);

    visit.Open();
    visit.game.Run("wait 1 \n expect-no \"Accept\"");
}

// The parameter tells whether the preference Neverland.Update is already set when level 120 is
// reached.
class NeverlandIntroduction : public testing::TestWithParam<bool> {};

TEST_P(NeverlandIntroduction, ComesWithLevel120UnlessTheModeWasAlreadyUpdated) {
    const bool updated = GetParam();
    MapVisit visit(119);
    visit.game.Run(updated ? "remote enable_neverland true \n pref Neverland.Update 1"
                           : "remote enable_neverland true");
    // From here to the opening, the state of a player who has just won level 119 with one star is
    // built by hand: 120 is unlocked and new, and 119 is the level last played and visited.
    LevelPlayerPrefs::SetScore(119, LevelPlayerPrefs::GetScoreForStar(119, 1));
    LevelPlayerPrefs::SetUnlock(120);
    GlobalData::Level = Map::LastVisit = 119;
    Map::NewUnlockedLevel = 120;
    Map::NeedUpdateMoveSquirrelIcon = true;
    // Cleared first, so that the value read at the end can only come from this visit.
    Map::NewLevelRewardRecieved = false;
    visit.Open();
    visit.game.Run(updated
                       ? "wait 2 \n expect-no \"Neverland is open! Pop endless bubbles and see how far you can go.\""
                       : "wait-for \"Neverland is open! Pop endless bubbles and see how far you can go.\" \n wait 1");
    EXPECT_EQ(Map::NewLevelRewardRecieved, !updated);
}

INSTANTIATE_TEST_SUITE_P(ReturnToMap, NeverlandIntroduction, testing::Bool());

TEST(MapOffers, WaitForTheSessionsFirstSecondsAndKeepTheirGaps) {
    MapVisit visit(25);
    // The advert for another of our games, which may come before a purchase offer, has just been shown.
    InMemoryMap::Instance()->Set(ShowAdPopup::crossPromoKey, UnbiasedTime::UtcNow() + TimeSpan::FromDays(1));
    // Right after the start, nothing is offered.
    visit.Open();
    // The first wait covers the check right after the start; the second carries the session past
    // its quiet time for the next visit.
    visit.game.Run("wait 1 \n expect-no Panel/Buy \n wait 10");

    // A purchase offer, with its price: a product's or a pack's dialog, whose close button may wait a few seconds.
    visit.Open();
    visit.game.Run("wait-for Panel/Buy \n wait 3.5 \n back \n wait 1");
    // Closing the offer has just started the gap that all pop-ups share, so it cannot have passed
    // yet.
    EXPECT_FALSE(ShowAdPopup::CheckDeltaTime(ShowAdPopup::anyPopupKey, ShowAdPopup::MIN_POPUP_GAP));

    // Within a minute none, and within ten minutes no second purchase offer.
    visit.Open();
    // Two minutes end the short gap but not the ten minutes between purchase offers, so the next
    // visit must still be free of them. The nine minutes added after it bring the total to eleven,
    // and the last visit gets its offer.
    visit.game.Run("wait 1 \n expect-no Panel/Buy \n clock +2m");
    visit.Open();
    visit.game.Run("wait 1 \n expect-no Panel/Buy \n clock +9m");
    visit.Open();
    visit.game.Run("wait-for Panel/Buy");
}

TEST(MapOffers, AreLikelierTheMoreThePlayerHasSpent) {
    const struct {
        float premiumFactor, sale, crossPromo;
    } bySpend[] = {{0, 10, 20}, {0.2f, 20, 20}, {0.5f, 50, 50}, {1, 90, 60}};
    // The sale chance rises with each row, while the other advert's chance stays at 20 between
    // factors 0 and 0.2 before it climbs.
    for (const auto& row : bySpend) {
        EXPECT_EQ(ShowAdPopup::SaleChance(row.premiumFactor), row.sale) << row.premiumFactor;
        EXPECT_EQ(ShowAdPopup::CrossPromoChance(row.premiumFactor), row.crossPromo) << row.premiumFactor;
    }
    // The levels stand in pairs on both sides of each step: 199 still gives 100 and 200 gives 75,
    // so a limit belongs to the lower chance.
    const struct {
        int level;
        float chance;
    } byLevel[] = {{11, 100}, {199, 100}, {200, 75}, {499, 75}, {500, 50}, {999, 50}, {1000, 25}, {40'000, 25}};
    for (const auto& row : byLevel)
        EXPECT_EQ(ShowAdPopup::OfferChance(row.level), row.chance) << row.level;
}

TEST(PreLevelPopUp, ShowsTheLevelItsStarsAndItsBestScore) {
    MapVisit visit(130);
    visit.Open();
    // Level 7 gets exactly the score of its second star, while 120 keeps no score and so shows
    // neither stars nor a best score.
    LevelPlayerPrefs::SetScore(7, LevelPlayerPrefs::GetScoreForStar(7, 2));
    const struct {
        int level;
        std::string label;
        int stars;
    } cases[] = {{7, "07", 2}, {120, "120", 0}};
    for (const auto& row : cases) {
        const auto popup = visit.OpenPreLevel(row.level);
        EXPECT_EQ(popup->levelText->Get(), row.label);
        EXPECT_EQ(popup->bestScoreObj->IsActiveSelf(), row.stars > 0) << row.level;
        // With two stars, the objects at 0 and 1 are on and the one at 2 is off.
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(popup->highestStars[star]->IsActiveSelf(), star < row.stars) << row.level << " " << star;
        // A level already won brings nothing besides.
        EXPECT_EQ(popup->IsGoldPinValid(), false) << row.level;
        popup->Clean();
    }
    const auto highest = visit.OpenPreLevel(130);
    EXPECT_TRUE(highest->IsGoldPinValid());
    const auto perks = highest->LvlFinishPerksObjParent;
    ASSERT_EQ(perks->ChildCount(), 1);
    EXPECT_TRUE(perks->Child(0)->IsActive());
    highest->Clean();
    // The same perks parent is read again after a won level opens: its child is still there but
    // switched off, so nothing from level 130 lingers.
    visit.OpenPreLevel(7);
    EXPECT_FALSE(perks->Child(0)->IsActiveSelf());
}

// The cannon's boosts are chosen in the level; before it, only those that the level takes in from its start.
TEST(PreLevelPopUp, OffersOnlyTheBoostsThatALevelTakesInFromItsStart) {
    MapVisit visit(30);
    visit.Open();
    const auto popup = visit.OpenPreLevel(30);
    // An empty list would let the loop below pass without checking a single button.
    ASSERT_FALSE(popup->preLevelBoostsBtn.empty());
    bool arrow = false;
    for (const auto& button : popup->preLevelBoostsBtn) {
        EXPECT_TRUE(Extensions::IsPreLevelBoost(button->myBoost)) << EnumName(button->myBoost);
        arrow = arrow || button->myBoost == BoostType::Arrow;
    }
    // Level 30 brings the aim boost, and the pop-up points at it.
    EXPECT_TRUE(arrow);
}

TEST(PreLevelPopUp, WithoutLivesOpensTheLifeShopAndStaysOnTheMap) {
    MapVisit visit(25);
    visit.Open();
    const auto popup = visit.OpenPreLevel(24);
    ItemManager::Lifes = 0;
    // Differs from the level of the pop-up, so finding 24 afterwards shows that the tap on Play
    // stored the level even though no life was left to start it.
    GlobalData::Level = 1;
    visit.game.Run("tap PreLevel/Panel/Play \n wait-for \"Oh no, you are out of lives !\" \n wait 2");
    EXPECT_EQ(GlobalData::Level, 24);
    EXPECT_EQ(ItemManager::Lifes, 0);
    EXPECT_TRUE(Constants::Levels::IsMap());
    EXPECT_TRUE(popup->Owner().IsActive());
}

TEST(WhatsNext, PresentsTheNextUnlockAndAtTheEndThanksThePlayer) {
    MapVisit visit(24);
    const struct {
        int highest;
        std::string shows;
        Sprite icon;
    } cases[] = {{24, "Aim Enhancer", SpriteLoader::Instance()->GetBoostIconSprite(BoostType::Arrow)},
                 {49'990, "Good job. New levels coming soon!", SpriteLoader::Instance()->others.comingSoon}};
    for (const auto& row : cases) {
        LevelPlayerPrefs::SetUnlock(row.highest);
        visit.Open();
        // The search could return either kind of button, so the flag is checked before the icon is
        // compared.
        const auto fixed = SceneObject::FindComponent<WhatsNextButton>();
        ASSERT_TRUE(fixed);
        EXPECT_FALSE(fixed->isFloatingButton);
        EXPECT_EQ(fixed->icon->sprite.Name(), row.icon.Name()) << row.highest;
        // The tourney is not open, so the floating one stays away.
        EXPECT_FALSE(Map::Instance()->whatsNextButton->parentObj->IsActive());
        // The bubble shows over the level map alone, and the map may have opened on another page.
        visit.game.Run(
            fmt::format("page map \n wait 1 \n tap Tourney/WhatsNext \n wait-for \"{}\" \n back \n wait 1", row.shows));
    }
}

TEST(WhatsNext, ComingSoonAnswersOnlyAtTheEndOfTheMapAndOnItsPanel) {
    MapVisit visit(49'999);
    for (const int highest : {49'999, 50'000}) {
        LevelPlayerPrefs::SetUnlock(highest);
        visit.Open();
        // Spawned anew for each level and clicked directly, so only the highest level and the
        // panel on show decide whether it answers.
        const auto button = test::Spawn("{Button: {}, ComingSoonButton: {}}")->GetComponent<ComingSoonButton>();
        // On the store panel the click must stay without effect for both levels, even the one at
        // the end of the map.
        MapUI::Instance()->ShowPanel(MapUI::Screen::STORE);
        visit.game.Run("wait 1");
        button->FireClick();
        visit.game.Run("wait 1 \n expect-no \"Thank you!\"");
        MapUI::Instance()->ShowPanel(MapUI::Screen::MAP);
        visit.game.Run("wait 1");
        button->FireClick();
        visit.game.Run(highest < Map::MAXLEVEL ? "wait 1 \n expect-no \"Thank you!\"" : "wait-for \"Thank you!\"");
    }
}

TEST(ComicStrips, SlidePanelByPanelAndEndFacingTheFoe) {
    test::Game game;
    game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play \n wait 2 \n tap BottomBar/Comic \n wait 2.5");
    const auto comic = SceneObject::FindComponent<ComicStripsManager>();
    EXPECT_EQ(comic->currentFrame, 0);
    EXPECT_NEAR(Distance(comic->comicSprites[0]->Position(), comic->finalPos[0]->Position()), 0, 0.01f);
    // A panel waits ten seconds for the next, unless the player skips.
    game.Run("wait 9");
    // Nine seconds after the first check the panel still stands; at 10.5 seconds the next one has
    // taken over.
    EXPECT_EQ(comic->currentFrame, 0);
    game.Run("wait 1.5");
    EXPECT_EQ(comic->currentFrame, 1);
    // The pauses between the taps give each panel time to slide in. Half a second after the last
    // tap the closing picture is up, but the way to the menu appears only later, hence the further
    // wait before ToMenu is tapped.
    game.Run("wait 1.5 \n tap Skip \n wait 1.5 \n tap Skip \n wait 1.5 \n tap Skip \n wait 0.5");
    EXPECT_TRUE(comic->versusBG->IsActive());
    EXPECT_FALSE(comic->skipButton->IsActive());
    EXPECT_FALSE(comic->goToMenuButton->IsActive());
    game.Run("wait 1.5 \n tap ToMenu \n wait 2 \n wait-for Buttons/Play");
    EXPECT_FALSE(SceneObject::FindComponent<ComicStripsManager>());
}

} // namespace
} // namespace zorbel
