#include "foundation/Constants.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvents.h"
#include "shell/QelLoading.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/popups/ItemEffectManager.h"
#include "shell/map/popups/MapRewardController.h"
#include "shell/map/scroll/PanelButton.h"
#include "shell/map/scroll/ScrollButtonGroup.h"
#include "shell/map/scroll/ScrollController.h"
#include "shell/map/worlds/MapLandscape.h"
#include "store/sales/DailySale.h"
#include "support/Game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorbel {
namespace {

using test::RunFrames;
using test::RunUntil;

/// The map of a player at level 24, opened as the menu's Play button opens it.
struct MapHud {
    MapHud() {
        game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 24 \n start \n wait-for Buttons/Play \n wait 1");
    }

    void Open() {
        QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
        ASSERT_TRUE(RunUntil([] { return MapUI::HasInstance() && QelLoading::Instance()->IsSnowFlakeHidden(); }));
        game.Run("wait 1");
    }

    static Ref<ScrollButtonGroup> Bar() { return MapUI::Instance()->scrollButtonGroup; }
    static int Page() { return MapUI::Instance()->scrollController->CurrentIndex(); }

    test::Game game;
};

TEST(MapHud, TheMenuGoesInTheFrameThatTheCurtainCoversTheScreenAndTheMapIsBuiltInTheNext) {
    MapHud map;
    const Ref<Scene> menu = Scenes::Active();
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
    ASSERT_TRUE(RunUntil([&] { return !menu; }));
    EXPECT_FALSE(MapUI::HasInstance()) << "not in the same frame";
    EXPECT_FALSE(QelLoading::Instance()->IsSnowFlakeHidden());
    RunFrames();
    EXPECT_TRUE(MapUI::HasInstance());
    EXPECT_EQ(Scenes::All(), std::vector{Scenes::Active()});
}

TEST(MapHud, TabsSlideThePagesAndTheSelectedTabTakesThreeTenthsOfTheBar) {
    MapHud map;
    map.Open();
    const auto bar = MapHud::Bar();
    EXPECT_FLOAT_EQ(bar->NormalItemWidth(), 0.175f * 1080);
    EXPECT_FLOAT_EQ(bar->SelectedItemWidth(), 0.3f * 1080);
    EXPECT_EQ(MapHud::Page(), 2);
    const float shownY = MapUI::Instance()->TopHUD->Owner().LocalPosition().y;

    const struct {
        const char* tab;
        int page;
        bool topBar;
    } steps[] = {
        {"Tabs/Store", 0, true}, {"Tabs/Village", 1, false}, {"Tabs/Tourney", 4, false}, {"Tabs/Map", 2, true}};
    for (const auto& step : steps) {
        map.game.Run(fmt::format("tap {} \n wait 1", step.tab));
        EXPECT_EQ(MapHud::Page(), step.page) << step.tab;
        EXPECT_EQ(bar->CurrentActiveIndex(), step.page) << step.tab;
        EXPECT_FLOAT_EQ(bar->panelButtons[step.page]->layoutElement->preferredWidth, bar->SelectedItemWidth());
        EXPECT_EQ(std::abs(MapUI::Instance()->TopHUD->Owner().LocalPosition().y - shownY) < 1, step.topBar) << step.tab;
    }
}

// The map chooses its first page, its own or a notification's, before the strip is placed, and the strip starts there:
// sliding to it from wherever it lay would draw the pages on the way under the curtain, and have their pictures made
// for nothing.
struct MapFirstPage : ::testing::TestWithParam<std::optional<int>> {};

TEST_P(MapFirstPage, IsWhereTheStripStartsWithoutSlidingAcrossTheOthers) {
    MapHud map;
    MapUI::OverrideScreenId = GetParam();
    std::vector<float> places;
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
    ASSERT_TRUE(RunUntil([&] {
        if (MapUI::HasInstance())
            places.push_back(MapUI::Instance()->scrollController->ScrollRect()->NormalizedPosition().x);
        return MapUI::HasInstance() && QelLoading::Instance()->IsSnowFlakeHidden();
    }));
    map.game.Run("wait 1");
    EXPECT_EQ(MapHud::Page(), GetParam().value_or(2));
    const float place = MapUI::Instance()->scrollController->ScrollRect()->NormalizedPosition().x;
    const auto away = std::ranges::find_if(places, [&](float each) { return std::abs(each - place) > 1e-3f; });
    EXPECT_EQ(away, places.end()) << "frame " << away - places.begin() << " of " << places.size() << " at "
                                  << (away != places.end() ? *away : place) << ", not " << place;
}

INSTANTIATE_TEST_SUITE_P(MapHud, MapFirstPage, ::testing::Values(std::nullopt, std::optional<int>(4)));

TEST(MapHud, ThePageOfTheTourneyTakesTheTopBarAndItsCornerButtonsWholly) {
    test::Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 7 \n start \n wait-for Buttons/Play \n wait 1 \n tap "
             "Buttons/Play \n"
             "wait-for Tabs/Tourney \n wait 2");
    game.Run("tap Tabs/Tourney \n wait 1 \n expect-no TopBar/Coins \n expect-no Corner/Settings \n tap Safe/Back \n"
             "wait 1 \n expect TopBar/Coins \n expect Corner/Settings");
}

TEST(MapHud, RefusesTabTapsUntilTheMapIsFreeButNotPanelsShownByCode) {
    MapHud map;
    map.Open();
    // As the sequence does while it holds the map.
    for (const auto& tab : MapHud::Bar()->panelButtons)
        tab->EnableTap(false);
    map.game.Run("tap Tabs/Store \n wait 1");
    EXPECT_EQ(MapHud::Page(), 2);
    MapUI::Instance()->ShowPanel(MapUI::Screen::NEVERLAND);
    map.game.Run("wait 1");
    EXPECT_EQ(MapHud::Page(), 3);
    EXPECT_TRUE(MapUI::Instance()->coinAddBtn->IsActive());
}

// The bar opens with the stored total, which does not count the level just won, and takes the recounted one after.
TEST(MapHud, TheStarTotalCountsTheLevelJustWon) {
    MapHud map;
    LevelPlayerPrefs::SetScore(1, 1'000'000);
    map.Open();
    const auto count = MapUI::Instance()->TopHUD->Owner().Find("Stars/Count")->GetComponent<QelText>();
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 3);
    EXPECT_EQ(count->Get(), "3/72");
}

TEST(MapHud, OpensThePageOfANotificationFirst) {
    MapHud map;
    MapUI::OverrideScreenId = static_cast<int>(MapUI::Screen::TOURNEY);
    map.Open();
    EXPECT_EQ(MapHud::Page(), 4);
    EXPECT_TRUE(MapUI::Instance()->IsTourneyUIActive());
}

TEST(MapHud, FliesAtMostThreeOfTheRaidGemsALevelWon) {
    MapHud map;
    ItemEffectManager::showRaidCoinUIOnMapUI = true;
    ItemEffectManager::gemCount = 25;
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
    int mostInFlight = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (!ItemEffectManager::HasInstance())
            return false;
        int flying = 0;
        for (const auto& item : ItemEffectManager::Instance()->parent->GetComponentsInChildren<Image>())
            flying += item->Owner().name == "Item" ? 1 : 0;
        mostInFlight = std::max(mostInFlight, flying);
        return mostInFlight > 0 && flying == 0;
    }));
    EXPECT_EQ(mostInFlight, 3);
    EXPECT_FALSE(ItemEffectManager::showRaidCoinUIOnMapUI);
    EXPECT_EQ(ItemEffectManager::gemCount, 0);
}

// The village pays from where its landmark stands, far from where the map keeps its piggy coins.
TEST(MapHud, FliesEveryPiggyCoinOfTheVillageFromWhereItWasPaid) {
    MapHud map;
    map.Open();
    const auto effects = ItemEffectManager::Instance();
    const Vec3 paidAt = effects->piggyController->Owner().Position() + Vec3(-3, -5, 0);
    bool landed = false;
    effects->ShowPiggyCollectionEffectFromRaid(3, paidAt, [&landed] { landed = true; });
    // Where each coin is first seen.
    std::vector<std::pair<Ref<SceneObject>, Vec3>> starts;
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& item : effects->parent->GetComponentsInChildren<Image>()) {
            const Ref<SceneObject> coin = &item->Owner();
            if (coin->name == "Item" &&
                std::ranges::none_of(starts, [&](const auto& seen) { return seen.first == coin; }))
                starts.emplace_back(coin, coin->Position());
        }
        return starts.size() == 3;
    }));
    // Each coin pops up beside the payment.
    for (const auto& [coin, at] : starts)
        EXPECT_NEAR(at.y, paidAt.y, 0.5f);
    EXPECT_TRUE(RunUntil([&landed] { return landed; }));
}

/// Counts the frames that walk the map's ground, where it stands among the worlds' renderers.
class GroundProbe final : public Renderer {
public:
    int drawn = 0;

    void Draw(DrawList&) override { ++drawn; }
};
COMPONENT(GroundProbe);

// A page of the bar covers the map with its opaque sky, so the worlds' ground, road and props under it are not built.
TEST(MapHud, APageOverTheMapLeavesTheWorldsUnbuiltUntilTheMapComesBack) {
    MapHud map;
    map.Open();
    const auto ground = SceneObject::FindComponents<MapGround>();
    ASSERT_FALSE(ground.empty());
    const auto probe = ground.front()->Owner().AddComponent<GroundProbe>();
    probe->sortingLayer = ground.front()->sortingLayer;
    probe->sortingOrder = ground.front()->sortingOrder;
    const auto drawnInTwoFrames = [&] {
        probe->drawn = 0;
        Graphics::MeasureFrame();
        Graphics::MeasureFrame();
        return probe->drawn;
    };
    EXPECT_EQ(drawnInTwoFrames(), 2);
    for (const char* tab : {"Store", "Village", "Endless", "Tourney"}) {
        map.game.Run(fmt::format("tap Tabs/{} \n wait 2", tab));
        // The first frame on the page finds that it covers the map.
        EXPECT_EQ(drawnInTwoFrames(), 1) << tab;
        EXPECT_EQ(drawnInTwoFrames(), 0) << tab;
        map.game.Run("tap Tabs/Map \n wait 2");
        EXPECT_EQ(drawnInTwoFrames(), 2) << tab;
    }
}

// The bar's panel is opaque over the foot of the map, so the landscape there is left out of the list once the bar has
// stood still for a frame, and the picture is the same.
TEST(MapHud, WhatTheBarHidesOfTheMapIsLeftOutAndThePictureStaysTheSame) {
    MapHud map;
    map.Open();
    const int whole = Graphics::MeasureFrame().triangles;
    const Bitmap before = Screen::Capture();
    EXPECT_LT(Graphics::MeasureFrame().triangles, whole - 50);
    EXPECT_TRUE(Screen::Capture().pixels == before.pixels);
}

TEST(MapTour, ComparesDottedVersionsAndCountsAnythingElseAsNotOlder) {
    const struct {
        const char* previous;
        bool older;
    } cases[] = {{"6.9", true}, {"6.9.9.9", true}, {"7.0", false}, {"7.0.1", false},    {"10.0", false},
                 {"0", false},  {"", false},       {"7.x", false}, {"1.2.3.4.5", false}};
    test::LogCapture log;
    for (const auto& each : cases)
        EXPECT_EQ(MapUI_FTUE::IsLessThan(each.previous, MapUI_FTUE::TOUR_BEFORE_VERSION), each.older) << each.previous;
    EXPECT_TRUE(log.Contains("Invalid version :7.x , 7.0"));
}

TEST(MapTour, LeavesAFreshInstallationAlone) {
    MapHud map;
    map.Open();
    EXPECT_TRUE(MapUI_FTUE::IsFTUEFinished);
    EXPECT_FALSE(MapUI_FTUE::Instance()->panel->IsActive());
    map.game.Run("tap Tabs/Store \n wait 1");
    EXPECT_EQ(MapHud::Page(), 0);
}

TEST(MapTour, AMapLeftForTheVillageMidTourOpensItsLevelsWhenThePlayerComesBack) {
    test::Game game;
    // The win of 54 opens the village: a hand leads to its tab, and its first bubble speaks of gems.
    game.Run("pref FirstTimeOpenApp 1 \n pref MapUI_RaidIntro true \n pref MaxUnlockedLevel 55 \n start \n"
             "wait-for Buttons/Play \n wait 1 \n"
             "tap Buttons/Play \n wait 10 \n greet 60");
    ASSERT_TRUE(MapUI::Instance()->IsRaidUIActive());
    game.Run("tap Tabs/Map \n wait 3 \n greet 60 \n tap \"55\" \n wait 3 \n expect PreLevel/Panel/Play");
}

// A player anywhere past the level that opens the village, whose village tour is still to come, is led to its tab,
// once: a player who has followed the hand is not led again while the tour goes on.
struct VillageTabLead : ::testing::TestWithParam<std::tuple<int, bool, bool>> {};

TEST_P(VillageTabLead, ComesToEveryPlayerPastTheVillagesOpening) {
    const auto [level, followed, led] = GetParam();
    test::Game game;
    game.Run(fmt::format("pref FirstTimeOpenApp 1 \n pref MapUI_RaidIntro {} \n pref MaxUnlockedLevel {} \n start \n"
                         "wait-for Buttons/Play \n wait 1 \n tap Buttons/Play \n wait 10",
                         !followed, level));
    const auto& villageTab = MapUI_FTUE::Instance()->bottomBtns[static_cast<int>(MapUI::Screen::RAID)];
    ASSERT_TRUE(villageTab->handPointer);
    EXPECT_EQ(villageTab->handPointer->IsActive(), led);
    EXPECT_EQ(MapUI_FTUE::IsFTUEFinished, !led);
}

INSTANTIATE_TEST_SUITE_P(MapTour, VillageTabLead,
                         ::testing::Values(std::tuple{54, false, false}, std::tuple{55, false, true},
                                           std::tuple{90, false, true}, std::tuple{90, true, false}));

// Without a sale the sale button gives its place to the advertised product: it draws nothing, not even its badge, and
// the product closes up to the button above.
TEST(MapHud, ASaleButtonWithoutASaleDrawsNothingAndLeavesNoGap) {
    MapHud map;
    DailySale::Clear();
    map.Open();
    const SceneObject& column = *MapUI::Instance()->Owner().Find("SafeArea/RightColumn");
    const SceneObject& sale = *column.Find("Sale");
    const SceneObject& product = *column.Find("Product");
    ASSERT_TRUE(product.IsActive()) << "the sale gave way";
    for (const auto& image : sale.GetComponentsInChildren<Image>(Search::All))
        EXPECT_FALSE(image->IsEnabled() && image->Owner().IsActive()) << image->Owner().Path();

    const SceneObject* above = nullptr;
    for (const SceneObject* child : column.ChildrenView()) {
        if (child == &product)
            break;
        if (child->IsActive() && child != &sale)
            above = child;
    }
    ASSERT_TRUE(above);
    const float gap = UiEvents::ScreenRect(*above).Min().y - UiEvents::ScreenRect(product).Max().y;
    EXPECT_LT(gap, 100) << "below " << above->Path();
}

// The badge on a button's corner sticks up above it, and keeps clear of the time under the button above.
TEST(MapHud, TheBadgesOfAColumnKeepClearOfTheTimesAbove) {
    test::Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 51 \n start \n wait-for Buttons/Play \n"
             "live-event keyrush \n live-event bank 10 \n wait 1 \n tap Buttons/Play \n wait 10 \n greet 60 \n"
             "bonanza start \n wait 2 \n tap CoinBonanzaPopup/Panel/Close \n wait 1.5");
    int pairs = 0;
    for (const char* side : {"SafeArea/LeftColumn", "SafeArea/RightColumn"}) {
        const SceneObject* above = nullptr;
        for (const SceneObject* button : MapUI::Instance()->Owner().Find(side)->ChildrenView()) {
            if (!button->IsActive())
                continue;
            const auto timer = above ? above->Find("Timer") : nullptr;
            const auto badge = button->Find("Badge");
            if (timer && timer->IsActive() && badge && badge->IsActive()) {
                ++pairs;
                EXPECT_FALSE(UiEvents::ScreenRect(*timer).Overlaps(UiEvents::ScreenRect(*badge))) << button->Path();
            }
            above = button;
        }
    }
    EXPECT_GE(pairs, 2) << "the bonanza's and the live event's badges under a time";
}

} // namespace
} // namespace zorbel
