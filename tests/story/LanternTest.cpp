/*
 * Tests the lantern at three depths: its rules as plain arithmetic, its handler and purchase
 * pop-up in a small spawned scene, and its pictures and hints in whole games driven by a script.
 * The rules give the number of bursts that fill the bar and the length of the boon after an
 * absence. The pet and its price are static in LanternHandler, and Init draws the price, so the
 * scene tests set the pet, call Init and only then read the price.
 */
#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"
#include "story/lantern/LanternHandler.h"
#include "story/lantern/LanternPurchaseUI.h"
#include "story/lantern/LanternRules.h"
#include "support/Game.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace zorbel::test {
namespace {

using LanternRules::FillInputs;

// The expected count is the bubbles times the level, play, offline and booster factors, rounded at
// the end. The fireball case is 120 x 0.45 x 1.5 = 81, the sixth start 120 x 0.45 x 0.33 = 17.82,
// so 18, and the first hours of the boon 100 x 0.2 x 0.33 = 6.6, so 7.
TEST(LanternFill, FollowsTheLevelTheStartsTheAbsenceAndThePet) {
    struct Case {
        FillInputs in;
        int bursts;
    };
    const Case cases[] = {
        // Level 300, first start on the highest level: 2.5 and 3.5 round to the even number.
        {{.bubbles = 10, .level = 300, .highestLevel = 300, .playCount = 1, .pet = BoostType::Bomb}, 2},
        {{.bubbles = 14, .level = 300, .highestLevel = 300, .playCount = 1, .pet = BoostType::Bomb}, 4},
        // A replayed level 1500 with the fireball pet.
        {{.bubbles = 120, .level = 1500, .highestLevel = 1600, .playCount = 9, .pet = BoostType::Fireball}, 81},
        // The sixth start of the highest level.
        {{.bubbles = 120, .level = 1500, .highestLevel = 1500, .playCount = 6, .pet = BoostType::Magic}, 18},
        // Level 22 with 100 bubbles: twenty bursts on the first try, ten on the second to fifth.
        {{.bubbles = 100, .level = 22, .highestLevel = 22, .playCount = 1, .pet = BoostType::Bomb}, 20},
        {{.bubbles = 100, .level = 22, .highestLevel = 22, .playCount = 5, .pet = BoostType::Bomb}, 10},
        // Back after twenty days: a third during the boon's first two hours, then a half.
        {{.bubbles = 100,
          .level = 22,
          .highestLevel = 30,
          .offlineDays = 20,
          .boonRunning = true,
          .boonHoursLeft = 23,
          .pet = BoostType::Bomb},
         7},
        {{.bubbles = 100,
          .level = 22,
          .highestLevel = 30,
          .offlineDays = 20,
          .boonRunning = true,
          .boonHoursLeft = 5,
          .pet = BoostType::Bomb},
         10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanternRules::FillRate(c.in), c.bursts) << c.in.level << " with " << c.in.bubbles;
}

// No absence gives no boon; then it is one hour, two hours from the third day and a whole day from
// the sixteenth.
TEST(LanternBoon, LastsLongerTheLongerThePlayerWasAway) {
    EXPECT_EQ(LanternRules::OfflineBoonSeconds(0), 0);
    EXPECT_EQ(LanternRules::OfflineBoonSeconds(2), 3600);
    EXPECT_EQ(LanternRules::OfflineBoonSeconds(3), 7200);
    EXPECT_EQ(LanternRules::OfflineBoonSeconds(16), 86400);
    EXPECT_EQ(LanternRules::PetIndex(static_cast<int>(BoostType::Snake)), 3);
    EXPECT_EQ(LanternRules::PetIndex(0), 0);
}

TEST(LanternFill, EachFactorChangesAtItsThreshold) {
    using LanternRules::LevelFactor, LanternRules::PlayFactor, LanternRules::OfflineFactor;
    // Each step is tried on both sides, at the last level below it and the first level on it.
    const struct {
        int level;
        float factor;
    } levels[] = {{199, 0.2f},   {200, 0.25f},  {499, 0.25f},  {500, 0.33f}, {999, 0.33f},
                  {1000, 0.45f}, {1999, 0.45f}, {2000, 0.65f}, {9000, 0.65f}};
    for (const auto& c : levels)
        EXPECT_EQ(LevelFactor(c.level), c.factor) << c.level;
    // Starts of the highest level, this one included; any other level keeps its factor of 1.
    const struct {
        int starts;
        float factor;
    } starts[] = {{1, 1}, {2, 0.5f}, {5, 0.5f}, {6, 0.33f}, {10, 0.33f}, {11, 0.25f}};
    // Level 40 is the highest here, so the same count of starts lowers the factor for 40 and
    // leaves 39 alone.
    for (const auto& c : starts) {
        EXPECT_EQ(PlayFactor(40, 40, c.starts), c.factor) << c.starts;
        EXPECT_EQ(PlayFactor(39, 40, c.starts), 1) << c.starts;
    }
    // The factor 0.33 needs both sixteen days away and more than 22 hours left: 22.5 hours gives
    // it, 22 gives 0.5, and 15 days give 0.5 even with 23 hours left.
    const struct {
        int days;
        float hoursLeft, factor;
    } away[] = {{0, 23, 1},     {1, 1, 0.66f},      {5, 1, 0.66f},  {6, 1, 0.5f},
                {15, 23, 0.5f}, {16, 22.5f, 0.33f}, {16, 22, 0.5f}, {40, 23, 0.33f}};
    for (const auto& c : away) {
        EXPECT_EQ(OfflineFactor(true, c.days, c.hoursLeft), c.factor) << c.days << " days, " << c.hoursLeft << " h";
        // Without a running boon neither the days nor the hours count.
        EXPECT_EQ(OfflineFactor(false, c.days, c.hoursLeft), 1) << c.days;
    }
    for (const BoostType pet : {BoostType::Bomb, BoostType::Magic})
        EXPECT_EQ(LanternRules::BoosterFactor(pet), 1) << static_cast<int>(pet);
    // These two pets need half as many bursts again, so 54 become 81.
    for (const BoostType pet : {BoostType::Fireball, BoostType::Snake})
        EXPECT_EQ(LanternRules::BoosterFactor(pet), 1.5f) << static_cast<int>(pet);
    for (const auto [days, seconds] : {std::pair{1, 3600}, {2, 3600}, {3, 7200}, {15, 7200}, {16, 86400}})
        EXPECT_EQ(LanternRules::OfflineBoonSeconds(days), seconds) << days;
}

// The lantern of the game scene with its fill pop-up, on level 30.
struct LanternOffer : testing::Test {
    // Looked up anew in SetUp, since gtest builds a fresh fixture for each test.
    Ref<LanternHandler> lantern;
    Ref<LanternPurchaseUI> offer;

    void SetUp() override {
        // Current and highest level are equal, the case in which PlayFactor counts the starts.
        SetHighestLevel(30);
        GlobalData::Level = 30;
        SpawnScreenHosts();
        // The handler's purchaseUI names the Purchase object of this same text, so the pop-up
        // opened through lantern is the one held in offer.
        const auto scene = Spawn("/Lantern:\n"
                                 "  use: Game/Lantern\n"
                                 "  LanternHandler: {powerUIUpdater: Bar, platform: Platform, lanternPet: Pet,\n"
                                 "                   purchaseUI: Purchase, lightTemplate: \"@Game/LanternLight\",\n"
                                 "                   effectDest: Bar/Target}\n"
                                 "/Purchase: {use: Game/LanternPurchase}");
        lantern = scene->FindBelow("Lantern")->GetComponent<LanternHandler>();
        offer = scene->FindBelow("Purchase")->GetComponent<LanternPurchaseUI>();
    }

    // Gathers the prices that forty starts draw for one pet. The caller's set is added to, not
    // cleared, so the returned size includes prices from earlier calls.
    int PricesDrawnFor(BoostType pet, std::set<int>& prices) {
        // The pet has to be set before Init, which draws the price for it.
        LanternHandler::SetPet(static_cast<int>(pet));
        for (int start = 0; start < 40; ++start) {
            lantern->Init();
            prices.insert(LanternHandler::PetCost);
        }
        return static_cast<int>(prices.size());
    }
};

TEST_F(LanternOffer, PricesTheOldPetsAndTheNewOnesByTheirOwnTables) {
    // Each set joins two pets, so it shows the prices of the pair and that no other price turns
    // up.
    std::set<int> old, fresh;
    PricesDrawnFor(BoostType::Bomb, old);
    PricesDrawnFor(BoostType::Magic, old);
    EXPECT_EQ(old, (std::set{25, 35, 45}));
    PricesDrawnFor(BoostType::Fireball, fresh);
    PricesDrawnFor(BoostType::Snake, fresh);
    EXPECT_EQ(fresh, (std::set{30, 40, 50}));
}

TEST_F(LanternOffer, SellsAFillForCoinsAndNothingOnceTheBarIsFull) {
    LanternHandler::SetPet(static_cast<int>(BoostType::Bomb));
    lantern->Init();
    // The checks count from a balance of 0. With a highest price of 45 for this pet, 100 gems
    // would pay twice, so a refused second sale is not for want of gems.
    ItemManager::Instance()->AddGems(100, ReasonLabel::LocalGift);
    const int price = LanternHandler::PetCost;
    const auto bar = lantern->powerUIUpdater;
    // At 0.4 the bar is below half, where the video button stays hidden.
    bar->_fillValue = bar->_finalValue = 0.4f;
    lantern->ShowPurchasePopUp();
    EXPECT_FALSE(offer->videoBtn->IsActiveSelf()) << "no video below half a bar";
    offer->BuyUsingCoin();
    EXPECT_EQ(ItemManager::Gems, 100 - price);
    // The fill adds at least 1.2 to the 0.4, which takes the target past a full bar.
    EXPECT_GE(bar->_finalValue, 1.6f);
    RunSeconds(1);

    lantern->ShowPurchasePopUp();
    // Called directly and not by a tap, so the charge must be refused whether or not the pop-up
    // opened.
    offer->BuyUsingCoin();
    EXPECT_EQ(ItemManager::Gems, 100 - price) << "a full bar is not sold again";
    // The bar is emptied again while the earned flag is set, which leaves the flag as the only
    // reason to refuse.
    bar->IsPowerUpEarned = true;
    bar->_fillValue = bar->_finalValue = 0;
    RunSeconds(1);
    lantern->ShowPurchasePopUp();
    offer->BuyUsingCoin();
    EXPECT_EQ(ItemManager::Gems, 100 - price) << "nor one whose booster waits to be thrown";
}

// The settings' chooser shows each pet with its booster, though no level has dealt the bubbles it holds in play.
TEST(LanternPets, HoldTheirBoostInTheSettingsChooser) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 80 \n start \n wait-for Buttons/Play \n wait 1 \n "
             "tap BottomBar/Settings \n wait 1 \n tap Switches/Pet/Control \n wait 2");
    const auto shown = driver::Driver::FindVisible({"PetSelectPopUp/Panel/Stage/Pet/Booster"});
    ASSERT_EQ(shown.size(), 1u);
    // A visible object can still have no picture, which the count above would not notice.
    EXPECT_TRUE(shown[0]->GetComponent<Image>()->sprite);
    for (const BoostType boost : {BoostType::Bomb, BoostType::Magic, BoostType::Fireball})
        EXPECT_EQ(LanternHandler::GetBoostBubbleSprite(static_cast<int>(boost)),
                  SpriteLoader::Instance()->GetBoostIconSprite(boost))
            << static_cast<int>(boost);
}

/// The lantern's lesson on level 22 at each shape of screen: both of its hints lie within the screen, the hand's
/// fingertip on the pet, and neither the bubble nor its button on the pet that the player is to tap.
class LanternLesson : public testing::TestWithParam<Vec2i> {
protected:
    /// The hint's bubble, its button and the hand's picture, in screen pixels.
    void CheckHint(const char* name) {
        const auto shown = driver::Driver::FindVisible({std::string("LanternHints/") + name});
        // A failed ASSERT leaves only this helper; the calling test goes on to its next step.
        ASSERT_EQ(shown.size(), 1u) << name;
        const SceneObject& hint = *shown[0];
        const auto pet = driver::Driver::FindVisible({"Stand/Pet"});
        ASSERT_EQ(pet.size(), 1u);
        const Camera& camera = *Camera::Main();
        // The pet's touch area: a circle of 0.4 of its own units, 0.3 above its feet.
        const Vec3 petMiddle = pet[0]->LocalToWorld({0, 0.3f, 0});
        // The radius grows with the pet's scale: at a scale of 2 it is 0.8 world units.
        const float petRadius = 0.4f * pet[0]->WorldScale().x;
        const Vec2 screen(GetParam());
        const auto hand = hint.Find("Hand");
        // The outer Hand's position is the fingertip, while the Hand below it is the picture that
        // must fit the screen.
        ASSERT_TRUE(hand && hand->Find("Hand"));
        // The bubble has to come first, because the button is compared with the bounds it leaves
        // behind.
        const std::pair<const char*, Ref<SceneObject>> parts[] = {
            {"bubble", shown[0]}, {"button", hint.Find("Okay")}, {"hand", hand->Find("Hand")}};
        Vec2 bubbleLow, bubbleHigh;
        for (const auto& [part, object] : parts) {
            // A hint may have no button; its other parts are still checked.
            if (!object)
                continue;
            // Starting from the opposite corners still catches a part wholly off the screen: from
            // 1100 to 1200 on a width of 1080, low stays at 1080 but high becomes 1200 and fails.
            Vec2 low(screen), high(0);
            for (const Vec3& corner : object->Rect()->WorldCorners()) {
                const Vec2 at(camera.WorldToScreenPoint(corner));
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
            if (object == parts[0].second) {
                bubbleLow = low;
                bubbleHigh = high;
            }
            // The button is the bubble's own: hanging under it, it reaches over the pet's head.
            if (object == parts[1].second)
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(low, bubbleLow)) &&
                            glm::all(glm::lessThanEqual(high, bubbleHigh)))
                    << name << " button lies off its bubble";
            const std::string where = fmt::format("{} {} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", name, part, low.x,
                                                  low.y, high.x, high.y);
            EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= screen.x && high.y <= screen.y) << where;
            // The hand is left out because it is meant to lie over the pet.
            if (object != parts[2].second)
                EXPECT_FALSE(object->Rect()->ContainsWorldPoint(petMiddle)) << where << " covers the pet";
        }
        // The bubble's tail comes down over the pet, wherever the screen's side pushed the bubble.
        if (const auto tail = hint.Find("Tail")) {
            float left = screen.x, right = 0;
            for (const Vec3& corner : tail->Rect()->WorldCorners()) {
                left = std::min(left, camera.WorldToScreenPoint(corner).x);
                right = std::max(right, camera.WorldToScreenPoint(corner).x);
            }
            // A horizontal place in pixels, which hides the list of the same name above.
            const float pet = camera.WorldToScreenPoint(petMiddle).x;
            EXPECT_TRUE(pet >= left && pet <= right)
                << name << " tail from " << left << " to " << right << " beside the pet at " << pet;
        }
        // Measured in world units like petRadius, not in pixels, and with the depth dropped.
        const Vec3 fingertip = hand->Position();
        EXPECT_LT(glm::distance(Vec2(fingertip), Vec2(petMiddle)), petRadius) << name << " points beside the pet";
    }
};

TEST_P(LanternLesson, PointsAtThePetWithinTheScreen) {
    Game game(GetParam());
    // Level 22 is also the highest level, and 450 gems are enough for the fill bought below.
    game.Run(
        "pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 22 \n pref Gems 450 \n start \n wait-for Buttons/Play \n "
        "level 22 \n wait 7");
    CheckHint("First");
    // The second hint appears only after the fill is bought, so the pet is tapped to open the
    // pop-up and the coin button pays.
    game.Run("tap Stand/Pet \n wait 2 \n tap LanternPurchase/Panel/Buttons/Coins \n wait 3");
    CheckHint("Full");
}

// The shapes are 9:16, 3:4 and 9:20. The names join the sizes with an x, as in At1080x1920,
// because gtest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(, LanternLesson, testing::Values(Vec2i{1080, 1920}, Vec2i{1536, 2048}, Vec2i{1080, 2400}),
                         [](const auto& info) { return fmt::format("At{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace zorbel::test
