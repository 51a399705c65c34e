/*
 * Checks when the rewarded offers appear, what they draw and how they pay. The plain rule tests
 * set level, spend, opt-in or wager state directly and read the answer, while the fixture tests
 * spawn a button from a short scene text, click it, watch the video and follow the reward to the
 * inventory. Level, spend and settings live in shared singletons, so a test sets what it depends
 * on before it asks. One test plays a whole game by script, because it needs the real start of a
 * level.
 */
#include "foundation/QelSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/assets/Resources.h"
#include "play/GameplayController.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "rewards/wheel/RewardRouletteButton.h"
#include "services/ads/AdvertFixture.h"
#include "services/ads/offers/FreeBoostButton.h"
#include "services/ads/offers/FreePreLevelBoostButton.h"
#include "services/ads/offers/GiftOverlay.h"
#include "services/ads/offers/PreLevelBallReward.h"
#include "services/ads/offers/RewardedOffer.h"
#include "services/ads/offers/RewardedVideoDisableEventHandler.h"
#include "services/ads/offers/RewardedVideoGiftButton.h"
#include "services/ads/offers/RewardedVideoMapButton.h"
#include "services/ads/offers/RewardedVideoPreRoll.h"
#include "services/ads/offers/VideoChestButton.h"
#include "services/analytics/LocalAnalytics.h"
#include "story/wager/WagerEventManager.h"
#include "support/Game.h"
#include "support/GameData.h"

#include <algorithm>
#include <functional>
#include <map>

namespace zorbel::test {
namespace {

using RewardedOffer::LevelRule;

class Offers : public AdvertFixture {
protected:
    explicit Offers(int highestLevel = 22) : AdvertFixture(highestLevel) {}
};

TEST(OfferRules, BoostOffersStartAtTheAdvertLevelAndTheOthersAboveIt) {
    // The rows sit on both sides of level 21: AtLeast admits 21 itself, while Above first admits
    // 22.
    const struct {
        int level;
        LevelRule rule;
        bool allowed;
    } cases[] = {{20, LevelRule::AtLeast, false},
                 {21, LevelRule::AtLeast, true},
                 {21, LevelRule::Above, false},
                 {22, LevelRule::Above, true}};
    for (const auto& [level, rule, allowed] : cases) {
        LevelPlayerPrefs::SetMaxUnlockedLevel(level);
        EXPECT_EQ(RewardedOffer::LevelAllows(rule), allowed) << level;
    }
}

TEST(OfferRules, TheSpendCapStillAllowsItsOwnAmount) {
    // A spend of 251 appears under both caps: it is one too many for the boost cap but well within
    // the general one, so the two limits cannot be swapped unnoticed.
    const struct {
        std::int64_t dollars;
        float cap;
        bool allowed;
    } cases[] = {{250, RewardedOffer::BOOST_SPEND_CAP, true},
                 {251, RewardedOffer::BOOST_SPEND_CAP, false},
                 {251, RewardedOffer::SPEND_CAP, true},
                 {501, RewardedOffer::SPEND_CAP, false}};
    for (const auto& [dollars, cap, allowed] : cases) {
        LocalAnalytics::Instance()->LocalData().TierValue = dollars;
        EXPECT_EQ(RewardedOffer::SpendAllows(cap), allowed) << dollars << " of " << cap;
    }
}

// The distance is the second number less the first: 20 - 14 = 6 still counts as initial, and 20 -
// 13 = 7 is already mid-level.
TEST(OfferRules, TheInLevelBoostCountsAsEarlyWithinSixBallsOfTheStart) {
    EXPECT_EQ(FreeBoostButton::LocationOf(15, 20), "InGameFreeBoost-Initial");
    EXPECT_EQ(FreeBoostButton::LocationOf(14, 20), "InGameFreeBoost-Initial");
    EXPECT_EQ(FreeBoostButton::LocationOf(13, 20), "InGameFreeBoost-Mid");
}

TEST_F(Offers, ExtraBallsAreOfferedWhenAlreadyChosenAndTheirVideoThenAddsNothingMore) {
    BoostManager::Instance()->AddFreeAwardedBoost(BoostType::PlusBalls);
    ASSERT_TRUE(BoostManager::Instance()->IsSelected(BoostType::PlusBalls));
    EXPECT_TRUE(PreLevelBallReward::IsAvailable());
    // Counts the entries of this kind, because IsSelected is already true here and could not
    // reveal a second entry.
    const auto chosen = [] {
        return std::ranges::count(BoostManager::Instance()->preLevelBoosts, BoostType::PlusBalls);
    };
    const auto before = chosen();
    // Raising the event by hand takes the place of a watched video, so this checks only what its
    // listeners do with the reward.
    PreLevelBallReward::RewardPlusBubblesPowerup.Raise();
    RunFrames();
    EXPECT_EQ(chosen(), before);
}

TEST_F(Offers, EachOfferKeepsToItsLevelSpendOptInAndWagerRules) {
    // This offer's rule is asked of a button, so one has to be spawned, while the other four rules
    // are static.
    const auto preLevelBoost = Spawn("FreePreLevelBoostButton: {contentTweenMe: Content}\n/Content: {TweenMe: {}}")
                                   ->GetComponent<FreePreLevelBoostButton>();
    // The blank at the end of a name separates it from the next when they are joined, and the
    // order here must match the order in the expected strings.
    const std::pair<const char*, std::function<bool()>> offers[] = {
        {"balls ", [] { return PreLevelBallReward::IsAvailable(); }},
        {"map ", [] { return RewardedVideoMapButton::IsAvailable(); }},
        {"roulette ", [] { return RewardRouletteButton::CanShowSpin(); }},
        {"chest ", [] { return VideoChestButton::IsOffered(); }},
        {"boost ", [&] { return preLevelBoost->CanShowFreeButton(); }},
    };
    // Against the first row, level 21 leaves only the boost and level 20 nothing. A spend of 251
    // removes the boost, and 501 removes the rest. Opting out leaves only the chest, and a wager
    // level takes away only the balls.
    const struct {
        int level;
        std::int64_t dollars;
        bool optIn, wager;
        const char* offered;
    } cases[] = {
        {22, 0, true, false, "balls map roulette chest boost "},
        {21, 0, true, false, "boost "},
        {20, 0, true, false, ""},
        {22, 250, true, false, "balls map roulette chest boost "},
        {22, 251, true, false, "balls map roulette chest "},
        {22, 500, true, false, "balls map roulette chest "},
        {22, 501, true, false, ""},
        {22, 0, false, false, "chest "},
        {22, 0, true, true, "map roulette chest boost "},
    };
    for (const auto& [level, dollars, optIn, wager, offered] : cases) {
        LevelPlayerPrefs::SetMaxUnlockedLevel(level);
        LocalAnalytics::Instance()->LocalData().TierValue = dollars;
        QelSetting::Instance()->userSetting.rewardedVideo = optIn;
        WagerEventManager::IsWagerLevel = wager;
        std::string names;
        for (const auto& [name, available] : offers)
            if (available())
                names += name;
        EXPECT_EQ(names, offered) << level << " $" << dollars << (optIn ? "" : " no opt-in") << (wager ? " wager" : "");
    }
    // The last row leaves this static flag true, and it would outlive the test.
    WagerEventManager::IsWagerLevel = false;
}

TEST(OfferRules, EachBoostOfferDrawsFromItsListWhereAKindListedTwiceComesTwiceAsOften) {
    SetHighestLevel(400);
    using enum BoostType;
    const struct {
        std::vector<BoostType> list;
        std::map<BoostType, int> shares;
    } offers[] = {
        {FreeBoostButton::Boosts(), {{Bomb, 2}, {Magic, 2}, {Fireball, 1}, {Snake, 1}}},
        {FreePreLevelBoostButton::BoostsOf(RewardedVideoGiftType::PreLevel_Boost),
         {{Arrow, 2}, {Splash, 1}, {ThunderBubble, 1}}},
        {FreePreLevelBoostButton::BoostsOf(RewardedVideoGiftType::Neverland_Boost),
         {{Sheild, 1}, {DoubleCollectiable, 1}, {Freeze, 1}, {Parachute, 1}, {SuperBomb, 1}}},
    };
    for (const auto& [list, shares] : offers) {
        // A ticket is one entry of the list. The first list has 2 + 2 + 1 + 1 = 6, which makes
        // 3600 draws, so Bomb is expected about 1200 times and Snake about 600 times.
        int tickets = 0;
        for (const auto& [kind, share] : shares)
            tickets += share;
        std::map<BoostType, int> drawn;
        for (int draw = 0; draw < 600 * tickets; ++draw)
            ++drawn[RewardedOffer::DrawBoost(list)];
        // Equal sizes rule out a kind that is drawn without being expected. The loop below then
        // catches an expected kind that never comes, since its count would be 0.
        EXPECT_EQ(drawn.size(), shares.size());
        // With independent draws the standard deviation is at most about 28, so a margin of 150 is
        // over five times that. It still tells a share of one from a share of two, which lie 600
        // apart.
        for (const auto& [kind, share] : shares)
            EXPECT_NEAR(drawn[kind], 600 * share, 150) << EnumName(kind);
    }
}

TEST(OfferRules, TheVideosCoinsAreThreeHalfTheTimeAndOtherwiseFourFiveOrTen) {
    std::map<int, int> drawn;
    for (int draw = 0; draw < 6000; ++draw)
        ++drawn[RewardedOffer::DrawCoins()];
    // Exactly four different amounts may occur, so an amount outside the table below fails here
    // even if it is rare.
    ASSERT_EQ(drawn.size(), 4u);
    // Half of 6000 draws is 3000, and the other half is split evenly in three. The margin of 200
    // is about five standard deviations for the most frequent amount.
    for (const auto [coins, count] : {std::pair{3, 3000}, {4, 1000}, {5, 1000}, {10, 1000}})
        EXPECT_NEAR(drawn[coins], count, 200) << coins;
}

TEST(ExtraBallsOffer, ATapAsTheLevelStartsStillAsksForTheVideoAndASecondTapNothingMore) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1\npref MaxUnlockedLevel 22\npref Lifes 5\nstart\nwait 3\nlevel 22\n"
             "wait-for \"+5\" 5");
    const Ref<PreLevelBallReward> offer = SceneObject::FindComponent<PreLevelBallReward>();
    ASSERT_TRUE(offer);
    // Steps frame by frame to catch the moment the level starts, because a longer wait could
    // outlast the offer's closing. The bound of 600 frames keeps a level that never starts from
    // hanging the test.
    for (int frame = 0; frame < 600 && !GameplayController::Instance()->gameStarted; ++frame)
        game.RunFrames();
    ASSERT_TRUE(GameplayController::Instance()->gameStarted);
    ASSERT_TRUE(offer) << "the offer is closing, not gone";
    offer->OnClick();
    game.Run("expect-advert video\nclose-advert\nwait 1.2");
    // By now the offer may have finished closing. Both outcomes are fine, as long as a tap on one
    // that is still there brings no second advert.
    if (offer)
        offer->OnClick();
    game.Run("expect-no-advert");
}

TEST_F(Offers, TheWinChestPaysEvenWhenTheMenuHasGoneBeforeTheGrant) {
    GlobalData::Level = 22;
    GiftManager::Instance();
    const auto chest = SpawnComponent<WinMenuRewardVideoButton>();
    ASSERT_TRUE(chest->Owner().IsActive());
    // The balance is noted before the click, so that the checks at the end see only what this
    // chest paid.
    const int coins = ItemManager::Gems;
    chest->OnClick();
    WatchAndClose();
    ASSERT_TRUE(RunUntil([&] { return !adverts->IsAdShowing(); }, 1));
    // This passes the one-second delay between the close and the reward, so the menu is destroyed
    // after the video has answered but before its coins are granted.
    RunSeconds(1.2);
    // From here on the chest must not be touched. The remaining checks read only the inventory.
    DestroyNow(chest->Owner());
    RunSeconds(2);
    // The amount is drawn, so only its range can be checked. It ends at 5, unlike the general coin
    // draw, which can also give 10.
    EXPECT_GE(ItemManager::Gems - coins, 3);
    EXPECT_LE(ItemManager::Gems - coins, 5);
}

TEST_F(Offers, TheInLevelBoostExplainsItselfWithoutTheFrostThatTheMapsOffersBring) {
    // The dot makes contentTweenMe point at the button's own object, which is why a TweenMe is
    // placed there. Icon and PreRolls are children, named by their paths.
    const auto button = Spawn("FreeBoostButton: {icon: Icon, contentTweenMe: ., preRollParent: PreRolls}\n"
                              "TweenMe: {}\n/Icon: {Image: {}}\n/PreRolls: {}")
                            ->GetComponent<FreeBoostButton>();
    button->OnClick();
    const auto preRoll = button->Owner().FindBelow("PreRolls/RewardedVideoPreRoll");
    ASSERT_TRUE(preRoll && preRoll->IsActive());
    EXPECT_FALSE(preRoll->GetComponent<PlaneTweener>()->ReportToFrostOverlay());
    // The second pre-roll is made directly, as the map's offers have it, and must report to the
    // frost. This shows that the first one's silence is a choice of the in-level button and not
    // how every pre-roll behaves.
    const auto mapPreRoll = RewardedVideoPreRoll::Make(button->Owner());
    ASSERT_TRUE(mapPreRoll);
    EXPECT_TRUE(mapPreRoll->content->ReportToFrostOverlay());
}

TEST_F(Offers, ThePreLevelVideosCoinsAreStoredWhileTheirBoxPlaysAndPaidOnce) {
    const auto gifts = Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
    Instantiate(Resources::LoadTemplate("Gifts/Overlay"));
    ASSERT_TRUE(GiftOverlay::HasInstance());
    // With every kind of the list already chosen for the level, the video pays coins.
    for (const BoostType kind : FreePreLevelBoostButton::BoostsOf(RewardedVideoGiftType::PreLevel_Boost))
        BoostManager::Instance()->AddFreeAwardedBoost(kind);
    // With this pre-roll switched off the click leads straight to the video, so WatchAndClose can
    // follow it without an explanation to dismiss.
    QelSetting::Instance()->userSetting.rewardedPreRoll_preLevelBoost = false;
    const auto button = Spawn("FreePreLevelBoostButton: {contentTweenMe: Content}\n/Content: {TweenMe: {}}")
                            ->GetComponent<FreePreLevelBoostButton>();
    // Reads the stored list afresh at each call, so it shows what a new start of the game would
    // find at that moment.
    const auto stored = [] {
        return QelJsonConvert::DeserializePlayerPrefs<GiftUI::Gifts>(GiftUI::PP_KEY_PENDING_GIFTS);
    };
    const int coins = ItemManager::Gems;
    button->OnClick();
    WatchAndClose();
    // The video has paid and the box has begun: a kill now finds the coins stored.
    ASSERT_TRUE(RunUntil([] { return GiftOverlay::Instance()->IsPlaying(); }, 3));
    ASSERT_EQ(stored().size(), 1u);
    // A copy is needed, since the list it comes from is a temporary, and the stored entry is gone
    // by the time its quantity is compared.
    const GiftReward pending = stored().front();
    EXPECT_EQ(pending.type, GiftType::GEMS);
    // The coins are stored but not yet in the balance. If both were true at once, a kill during
    // the box would pay them twice.
    EXPECT_EQ(ItemManager::Gems, coins);
    ASSERT_TRUE(RunUntil([&] { return ItemManager::Gems != coins; }, 8));
    // The balance has only just begun to change when the wait above ends. Two more seconds let the
    // payment finish and would expose a second one.
    RunSeconds(2);
    EXPECT_EQ(ItemManager::Gems - coins, pending.quantity);
    EXPECT_TRUE(stored().empty());
    // Nothing may be left to award, or the same coins would be paid again from the stored list.
    EXPECT_FALSE(gifts->AwardPendingGifts());
}

TEST_F(Offers, TheGiftSlotShowsTheRestedRouletteTheCoinsWhileItRestsAndAnotherGameWithoutVideos) {
    const auto slot = Spawn("RewardedVideoGiftButton: {RewardRouletteButtonReference: Roulette, rewardedVideoGiftObj: "
                            "Gift, crossPromoObj: Promo}\n/Roulette: {}\n/Gift: {}\n/Promo: {}")
                          ->GetComponent<RewardedVideoGiftButton>();
    // Joins the names of the active children, so comparing with a single name also proves that the
    // other two are hidden.
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Roulette", "Gift", "Promo"})
            if (slot->Owner().FindBelow(name)->IsActive())
                names += name;
        return names;
    };
    // A roulette timer that was never set counts as rested.
    slot->CheckVisibility();
    EXPECT_EQ(shown(), "Roulette");
    // Registers the roulette as just shown with one hour to rest, so the slot has to fall back to
    // the coins.
    QelEventManager::Instance()->ResetRegisterEventHours(RewardRouletteButton::EVENT_LAST_SHOWN, 1);
    slot->CheckVisibility();
    EXPECT_EQ(shown(), "Gift");
    QelSetting::Instance()->userSetting.rewardedVideo = false;
    slot->CheckVisibility();
    EXPECT_EQ(shown(), "Promo");
    QelSetting::Instance()->userSetting.rewardedVideo = true;
    // With this flag off the call must change nothing. Videos are allowed again, so a working
    // check would have replaced Promo with Gift.
    slot->checkVisibility = false;
    slot->CheckVisibility();
    EXPECT_EQ(shown(), "Promo");
}

TEST(OptInQuestion, AClosedQuestionAnswersAsTheSettingStoodAndOnlyOnce) {
    for (const bool before : {true, false}) {
        const auto question = Spawn("RewardedVideoDisableEventHandler: {tweener: .}\nPlaneTweener: {}")
                                  ->GetComponent<RewardedVideoDisableEventHandler>();
        std::vector<bool> answers;
        question->Show([&](bool keep) { answers.push_back(keep); }, before);
        question->Close();
        // An OK after the close must be ignored. In the round that starts with false, a late
        // answer would show as a second entry.
        question->OnClickOk();
        // The braces make a list of one answer. Parentheses would read the value as a length and
        // give an empty list for false.
        EXPECT_EQ(answers, std::vector<bool>{before});
    }
}

} // namespace
} // namespace zorbel::test
