/*
 * Opens the real world map for players at chosen levels and checks what they see and can touch:
 * worlds, level buttons, the marker, the bars around the map and the wall at its end. A visit
 * first brings the game to the menu; the test then enters the map quietly, as if after a win, or
 * with the greetings still running. Most checks compare positions, either in the world or on the
 * screen, so helpers turn levels and objects into points and boxes. Progress and map state are
 * largely static, and must be set before the map opens to have their effect on it.
 */
#include "foundation/Constants.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/effects/flights/ParticleAttractorLinear.h"
#include "presentation/themes/StarThemeButton.h"
#include "presentation/themes/ThemeUI.h"
#include "shell/QelLoading.h"
#include "shell/SpriteLoader.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/achievements/MapAchievementBox.h"
#include "shell/map/achievements/QelMapAchievementManager.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/scroll/HideMapUIOnScroll.h"
#include "shell/map/scroll/TouchScroller.h"
#include "shell/map/worlds/GateItem.h"
#include "shell/map/worlds/MapWorld.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"
#include "shell/map/worlds/StarDisplays.h"
#include "support/Game.h"
#include "village/race/MR_MapIconCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zorbel {
namespace {

using Map = LevelSelectController;
using test::RunFrames;
using test::RunUntil;

/// The real game, with a player who has reached some level.
struct MapVisit {
    explicit MapVisit(int highestLevel, Vec2i screen = {720, 1280}) : game(screen) {
        // A level 20·n + 1 would begin a race, whose pop-up stands in front of the map.
        game.Run(fmt::format("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel {} \n greeters off race \n"
                             "start \n wait-for Buttons/Play \n wait 1",
                             highestLevel));
        // The menu's button can be there before the loader has gone, so its removal is awaited
        // separately.
        EXPECT_TRUE(RunUntil([] { return !SceneObject::FindInScenes("Loader"); }));
    }

    // Waits both for the map and for the transition's cover to be gone. HasInstance fails while
    // the map has yet to come, and the second half is not asked until it holds. A failed ASSERT
    // leaves this method but not the test that called it.
    void Open() {
        QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
        ASSERT_TRUE(RunUntil([] { return Map::HasInstance() && QelLoading::Instance()->IsSnowFlakeHidden(); }));
    }

    /// Opens the map, and waits until what greets the player by itself is over.
    void OpenQuietly() {
        Open();
        // Leave to move the marker is taken as the sign that the greeting is over, and the extra
        // second lets the movement settle before positions are compared.
        ASSERT_TRUE(RunUntil([] { return ShowAdPopup::Instance()->CanMoveLevelIndicator(); }));
        game.Run("wait 1");
    }

    /// Opens it as the way back from a first-try win of the highest level does.
    void ReturnFromWin() {
        // Everything is written before the map opens, because the map takes up the win as it
        // starts. For a highest level of 160, level 160 gets its score and first-try mark, 161 is
        // unlocked, and the last visit stays at 160, so the marker has a step to make.
        const int level = UnlockManager::MaxLevelUnlocked();
        LevelPlayerPrefs::SetScore(level, LevelPlayerPrefs::GetScoreForStar(level, 2));
        LevelPlayerPrefs::SetFirstPinStatus(level, true);
        LevelPlayerPrefs::SetUnlock(level + 1);
        GlobalData::Level = Map::LastVisit = level;
        Map::NewUnlockedLevel = level + 1;
        Map::NeedUpdateMoveSquirrelIcon = true;
        Map::NewLevelRewardRecieved = false;
        Open();
    }

    test::Game game;
};

// The result can be empty, as for a level whose world is not loaded; tests that go further afield
// check it first.
Ref<SelectLevel> ButtonOf(int level) {
    return MapWorldManager::Instance()->GetLevelButton(level);
}

float CameraY() {
    return Camera::Main()->Owner().Position().y;
}

// Judges by the object's position alone, so one that is cut by the edge of the view counts as soon
// as that point lies inside.
bool IsInView(const SceneObject& object) {
    return object.IsActive() && Camera::Main()->WorldRect().Contains(Vec2(object.Position()));
}

// Compares in the plane, leaving depth out, since the marker and the button need not be equally
// deep.
bool IsIconOn(int level) {
    return Distance(Vec2(Map::Instance()->squirrelIcon->Position()), Vec2(ButtonOf(level)->Owner().Position())) < 0.01f;
}

/// The text of the one wall among the loaded worlds.
Ref<Label> WallSign() {
    // Gives nothing both when there is no wall and when there are several, so a check on its text
    // also checks that it stands alone.
    const auto gates = SceneObject::FindComponents<GateItem>();
    return gates.size() == 1 ? gates[0]->GetComponentInChildren<Label>() : nullptr;
}

// Moves in equal steps, a frame each: 320 pixels in 4 frames are 80 a frame, and the last step
// lands exactly on the end. More frames for the same way make a slower finger.
void Drag(Vec2 from, Vec2 by, int frames, bool fling) {
    InputFeed::Press(from);
    RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::Move(from + by * static_cast<float>(frame) / static_cast<float>(frames));
        RunFrames();
    }
    // Resting three frames before the release lets the speed die away, so the map stops where the
    // finger left it; a fling lets go while still moving.
    RunFrames(fling ? 0 : 3);
    InputFeed::Release(from + by);
    RunFrames(2);
}

// The rush covers levels 16 to 19, each of which must end with three stars and a first-try mark,
// while the highest level is whatever the caller expects.
void ExpectRushedTo(int highest) {
    EXPECT_EQ(UnlockManager::MaxLevelUnlocked(), highest);
    EXPECT_EQ(Prefs::GetString(MapAchievementBox::PP_RUSH_STATUS), "Y");
    for (int level = 16; level <= 19; ++level) {
        EXPECT_EQ(LevelPlayerPrefs::GetStar(level), 3) << level;
        EXPECT_TRUE(LevelPlayerPrefs::GetFirstPinStatus(level)) << level;
    }
}

class MapAtLevel : public testing::TestWithParam<int> {};

TEST_P(MapAtLevel, OpensOnThePlayerWithOnlyAFewWorlds) {
    const int level = GetParam();
    MapVisit visit(level);
    visit.OpenQuietly();

    EXPECT_TRUE(IsIconOn(level));
    EXPECT_TRUE(IsInView(ButtonOf(level)->Owner()));
    EXPECT_TRUE(IsInView(ButtonOf(level)->MapName->Owner()));
    // The number is written plainly, without separators: level 10'001 reads "10001".
    EXPECT_EQ(ButtonOf(level)->MapName->Get(), std::to_string(level));
    EXPECT_LE(MapWorldManager::Instance()->WorldCount(), 4);
    // The buttons of the world are there, yet no scene of the world's name may be found any more
    // once the map is at rest.
    EXPECT_FALSE(Scenes::Find(MapWorldManager::GetSceneNameFromWorld(MapWorldManager::GetWorldIdFromLevel(level))));
    EXPECT_LT(Graphics::MeasureFrame().batches, 30);
    // After the last level there is no next button to ask about; the wall's sign stands there
    // instead.
    if (level == Map::MAXLEVEL)
        EXPECT_EQ(WallSign()->text, "Coming Soon!");
    else
        EXPECT_FALSE(ButtonOf(level + 1)->IsInteractable());
}

INSTANTIATE_TEST_SUITE_P(WorldMap, MapAtLevel, testing::Values(1, 499, 10'001, 50'000));

TEST(WorldMap, HoldsTheRacesIconsForTheTapOnTheRacesLastLevel) {
    MapVisit visit(30);
    visit.Open();
    ASSERT_TRUE(Map::Instance()->raceMapIconCanvas);
    // Compares the objects themselves, so a second canvas of the same kind would not do.
    EXPECT_EQ(Map::Instance()->raceMapIconCanvas.Get(), MR_MapIconCanvas::Instance().Get());
}

TEST(WorldMap, ASlotSpawnsItsLevelsButtonOnceAndAFlippedSlotKeepsTheNumberReadable) {
    MapVisit visit(30);
    visit.Open();
    const auto slot = SceneObject::Create("Slot", Map::Instance()->Owner());
    const auto parent = slot->AddComponent<LevelButtonParent>();
    EXPECT_FLOAT_EQ(slot->LocalScale().x, 1) << "full size on a 9:16 screen";
    parent->flipMe = true;
    // Without the flag the slot merely takes its number and stays empty; the button is spawned by
    // the call that passes true.
    parent->SetLevel(7, false);
    EXPECT_EQ(parent->ID, 7);
    EXPECT_FALSE(parent->child);

    parent->SetLevel(7, true);
    ASSERT_TRUE(parent->child);
    const Ref<SelectLevel> spawned = parent->child;
    EXPECT_EQ(spawned->ID, 7);
    EXPECT_TRUE(spawned->Owner().IsInside(*slot));
    // The flipped slot is turned 180 degrees about y and would mirror all it holds. The number
    // must come out at 0 in the world, so it has to be turned back on its own.
    EXPECT_FLOAT_EQ(slot->LocalEuler().y, 180);
    EXPECT_FLOAT_EQ(std::abs(spawned->MapName->Owner().Euler().y), 0) << "the number is not mirrored";
    parent->SetLevel(8, true);
    EXPECT_EQ(parent->child.Get(), spawned.Get()) << "a slot holds one button";
}

TEST(WorldMap, AStarRowFillsAsManyStarsAsWereWon) {
    MapVisit visit(30);
    visit.Open();
    const auto row = SceneObject::Create("Stars");
    // The row stays inactive until its three stars are listed and each has its Fill child, so it
    // is never switched on half built.
    row->SetActive(false);
    const auto stars = row->AddComponent<LevelStars>();
    for (int i = 0; i < 3; ++i) {
        const auto star = SceneObject::Create(fmt::format("Star{}", i), row);
        stars->stars.push_back(star->AddComponent<Image>());
        SceneObject::Create("Fill", star)->AddComponent<Image>()->Owner().SetActive(false);
    }
    row->SetActive(true);
    stars->SetStars(2, 7);
    for (int i = 0; i < 3; ++i) {
        const Ref<SceneObject> fill = stars->stars[i]->Owner().Child(0);
        // The star itself keeps the empty picture whether it was won or not. Winning shows in the
        // child laid over it: with 2 stars, the fills of 0 and 1 are active and that of 2 is not.
        EXPECT_EQ(stars->stars[i]->sprite, SpriteLoader::Instance()->emptyStar) << i;
        EXPECT_FLOAT_EQ(stars->stars[i]->Owner().LocalScale().x, 0.9f) << i;
        EXPECT_EQ(fill->IsActive(), i < 2) << i;
        if (i < 2)
            EXPECT_EQ(fill->GetComponent<Image>()->sprite, SpriteLoader::Instance()->fillStar) << i;
    }
}

TEST(WorldMap, NumbersOnlyTheFirstLevelOfEachWorldAndThePlayersOwn) {
    MapVisit visit(499);
    visit.OpenQuietly();
    // Worlds hold 20 levels, so 481 = 24 × 20 + 1 begins one and is numbered. 499 is the player's
    // own; its neighbours, the middle of the world and its last level 500 stay without.
    for (const auto& [level, numbered] :
         {std::pair{481, true}, {482, false}, {490, false}, {491, false}, {498, false}, {499, true}, {500, false}}) {
        const auto button = ButtonOf(level);
        ASSERT_TRUE(button) << level;
        EXPECT_EQ(button->MapName->Owner().IsActive(), numbered) << level;
    }
}

// Run with the width and height of the screen, since distances and the room beside the map depend
// on its shape.
class MapOnScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MapOnScreen, FollowsTheFingerUpToTheWallAndTheMarkerLeadsBack) {
    MapVisit visit(25, {GetParam().first, GetParam().second});
    visit.OpenQuietly();
    const float home = CameraY();
    // Negative y points down the screen. A finger moving down pulls the map with it and so sends
    // the camera up; the first drag is turned round to go the other way.
    const Vec2 quarterDown(0, -Screen::Size().y / 4);

    // Beginning on a button, which must not take it for a tap; back down the map, which has room for it at every shape.
    Drag(Vec2(Camera::Main()->WorldToScreenPoint(ButtonOf(25)->Owner().Position())), -quarterDown, 20, false);
    // The view is twice orthographicSize high, so a quarter of the screen is half of
    // orthographicSize. The camera must follow the finger by just that much.
    EXPECT_NEAR(home - CameraY(), Camera::Main()->orthographicSize / 2, 0.02f);
    // A queued level would mean that the press on the button had been taken for a tap.
    EXPECT_EQ(Map::QueuedLevel, 0);

    // More flings than the way needs do no harm, as the camera has to come to rest at MaxCam
    // however hard it is pushed.
    for (int fling = 0; fling < 12; ++fling) {
        Drag(Screen::Size() * Vec2(0.5f, 0.7f), quarterDown, 4, true);
        visit.game.Run("wait 1");
    }
    EXPECT_NEAR(CameraY(), Map::MaxCam, 0.5f);
    ASSERT_TRUE(WallSign());
    EXPECT_EQ(WallSign()->text, "Complete Level 100 to Unlock Next World !");
    EXPECT_TRUE(IsInView(WallSign()->Owner()));
    // Level 25 lies in world 2, which is far below the wall by now and has to be switched off.
    EXPECT_FALSE(MapWorldManager::Instance()->GetWorldFromId(2)->content->IsActive());

    visit.game.Run("tap PlayerIcon[Off]_Regular \n wait 2");
    EXPECT_NEAR(CameraY(), home, 0.01f);
    // Scrolling has to be given back after the ride home, or the map would no longer answer the
    // finger.
    EXPECT_TRUE(TouchScroller::Enabled);
    visit.game.Run("expect-no PlayerIcon[Off]_Regular \n tap World_2/Content/Levels/Level3");
    // The third button of world 2 is level 20 + 3 = 23, so a true tap queues what the drag from a
    // button did not.
    EXPECT_EQ(Map::QueuedLevel, 23);
}

TEST_P(MapOnScreen, TheHudMakesWayWhileTheMapIsDraggedOrFlungAndComesBackWhenItRests) {
    MapVisit visit(25, {GetParam().first, GetParam().second});
    visit.OpenQuietly();
    const auto hud = Map::Instance()->GetComponent<HideMapUIOnScroll>();
    const auto top = hud->TopHUD->Owner().LocalPosition().y;
    const auto left = hud->CentreLeftHUD->Owner().LocalPosition().x;
    const auto centre = hud->CentreTopHud->Owner().LocalPosition().y;
    // Asks for clear distances, 300 up and 150 to the left, so that a bar which has barely begun
    // to move does not count as gone.
    const auto away = [&] {
        return hud->TopHUD->Owner().LocalPosition().y > top + 300 &&
               hud->CentreLeftHUD->Owner().LocalPosition().x < left - 150;
    };
    const auto back = [&] {
        return std::abs(hud->TopHUD->Owner().LocalPosition().y - top) < 0.5f &&
               std::abs(hud->CentreLeftHUD->Owner().LocalPosition().x - left) < 0.5f;
    };

    // A slow drag, with the finger still down at its end.
    const Vec2 from = Screen::Size() * Vec2(0.5f, 0.6f), by(0, -Screen::Size().y / 5);
    InputFeed::Press(from);
    // Sixty small steps keep the drag slow, so here it is the finger held on the map, and not a
    // glide, that sends the bars away.
    for (int frame = 1; frame <= 60; ++frame) {
        InputFeed::Move(from + by * static_cast<float>(frame) / 60.f);
        RunFrames();
    }
    EXPECT_TRUE(away());
    InputFeed::Release(from + by);
    EXPECT_TRUE(RunUntil(back, 3));

    // A flick shorter than a long press sends the bars away by the speed of the glide alone. The speed is sampled ten
    // times a second, so the flick is brisk enough to count however the samples fall against it.
    Drag(Screen::Size() * Vec2(0.5f, 0.7f), Vec2(0, -Screen::Size().y / 3), 4, true);
    EXPECT_TRUE(RunUntil(away, 1.5));
    EXPECT_TRUE(RunUntil(back, 3));

    // Called back while they are leaving, the bars return to where they stood, not to where they were caught.
    for (const auto& group : {hud->TopHUD, hud->CentreLeftHUD, hud->CentreTopHud})
        group->Close();
    // Six frames are meant to catch the bars halfway. A Show that took their present place for
    // home would leave them short of it.
    RunFrames(6);
    for (const auto& group : {hud->TopHUD, hud->CentreLeftHUD, hud->CentreTopHud})
        group->Show();
    visit.game.Run("wait 1");
    EXPECT_TRUE(back());
    // The check in `back` covers the top and the left groups, so the centre one is compared here
    // by itself.
    EXPECT_NEAR(hud->CentreTopHud->Owner().LocalPosition().y, centre, 0.5f);
}

// Shapes of 9:16, 9:20 and 3:4, which take in a narrow phone and a wide tablet.
INSTANTIATE_TEST_SUITE_P(WorldMap, MapOnScreen,
                         testing::Values(std::pair(360, 640), std::pair(1080, 2400), std::pair(768, 1024)));

TEST(WorldMap, TheHudMakesWayForALongPress) {
    MapVisit visit(25);
    visit.OpenQuietly();
    // A plain bar whose effect is its scale takes the place of the top group, so whether it is
    // hidden can be read as 1 or 0.
    const auto bar = test::Spawn("{size: 100, TweenMe: {showEffect: Scale0to1}}");
    Map::Instance()->GetComponent<HideMapUIOnScroll>()->TopHUD = bar->GetComponent<TweenMe>();

    InputFeed::Press(Screen::Size() / 2.f);
    // A touch of 0.15 seconds is still too short to count; by 1.15 seconds the bar must have gone,
    // though the finger has not moved.
    visit.game.Run("wait 0.15");
    EXPECT_EQ(bar->LocalScale().y, 1);
    visit.game.Run("wait 1");
    EXPECT_EQ(bar->LocalScale().y, 0);
    // Cancelling ends the touch without a release, and the bar has to come back after that as
    // well.
    InputFeed::CancelAll();
    visit.game.Run("wait 1");
    EXPECT_EQ(bar->LocalScale().y, 1);
}

TEST(WorldMap, TheCameraGoesAlongIntoANewWorld) {
    MapVisit visit(160);
    visit.ReturnFromWin();
    // The greeting is removed, if there is one, so that it cannot hold the marker back or cover
    // its walk.
    if (ShowAdPopup::HasInstance())
        DestroyNow(ShowAdPopup::Instance());
    // The camera is compared at every call of the condition, so it must keep to the marker all the
    // way and not just arrive with it. NewUnlockedLevel goes back to -1 when the walk is over.
    ASSERT_TRUE(RunUntil([] {
        EXPECT_NEAR(CameraY(), Map::Instance()->squirrelIcon->Position().y + Map::CAM_Y_OFFSET, 0.1f);
        return Map::NewUnlockedLevel == -1;
    }));
    // Level 161 = 8 × 20 + 1 begins a world, so the walk from 160 has crossed a border.
    EXPECT_TRUE(IsIconOn(161));
}

TEST(WorldMap, TheStarsOfAnOpenedGateFlyIntoTheStarOfTheHud) {
    // Walls stand a few worlds ahead of the player, so only the last worlds are opened in front of one.
    MapVisit visit(Map::MAXLEVEL - 20);
    visit.ReturnFromWin();
    const auto star = SceneObject::FindComponent<StarThemeButton>();
    ASSERT_TRUE(star);
    Ref<ParticleSystem> stars;
    ASSERT_TRUE(RunUntil([&] {
        // Several attractors may exist, so the one wanted is known by an active system that has
        // particles in flight.
        for (const auto& attractor : SceneObject::FindComponents<ParticleAttractorLinear>())
            if (attractor->ps && attractor->ps->Owner().IsActive() && attractor->ps->ParticleCount() > 0)
                stars = *attractor->ps;
        return stars != nullptr;
    }));
    // The mean distance of the particles from the star, in the world's plane. Their positions
    // belong to the system and must be converted first. With no particle left, 0 / 0 is not a
    // number and the comparison below fails.
    const auto distance = [&] {
        float sum = 0;
        for (const Particle& particle : stars->Particles())
            sum += Distance(Vec2(stars->ToWorld(particle.position)), Vec2(star->Owner().Position()));
        return sum / static_cast<float>(stars->ParticleCount());
    };
    const float before = distance();
    visit.game.Run("wait 1");
    EXPECT_LT(distance(), before * 0.5f);

    // A tap on the star opens the characters.
    visit.game.Run("wait 3");
    star->OnClick();
    visit.game.Run("wait 1");
    const auto themes = SceneObject::FindComponent<ThemeUI>();
    EXPECT_TRUE(themes && themes->Owner().IsActive());
}

TEST(AchievementBoxes, AnUnfinishedRushIsMadeUpForAndNeverLowersThePlayer) {
    MapVisit visit(23);
    // Marks the rush as begun but not finished, and must be stored before the map opens and looks
    // at it. The levels 16 to 19 are then made up for, while a player already at 23 stays there.
    Prefs::SetString(MapAchievementBox::PP_RUSH_STATUS, "N");
    visit.OpenQuietly();
    ExpectRushedTo(23);
    EXPECT_TRUE(IsIconOn(23));
}

TEST(AchievementBoxes, BadLinesOfTheTableAreSkipped) {
    test::LogCapture log;
    const auto rows = QelMapAchievementManager::Parse("header\r\n\r\n7,, a  b ,c,1,2,3\n8,a,b,c,1,2\n9,a,b,c,1,2x,3\n");
    ASSERT_EQ(rows.size(), 1u);
    // Comes from the field " a  b ", of which just the b remains.
    EXPECT_EQ(rows[0].OpeningAnim, "b");
    EXPECT_THAT(rows[0].RewardGems, testing::ElementsAre(1, 2, 3));
    // A refused line is reported whole, so it can be found in the table.
    EXPECT_THAT(log.errors, testing::ElementsAre("8,a,b,c,1,2", "9,a,b,c,1,2x,3"));
}

TEST(AchievementBoxes, NoneStandsOnABossOrOnALevelThatIsSkipped) {
    const auto boxes = QelMapAchievementManager::Instance();
    // Levels 1 to 3 and the rush's 16 to 19 can be passed without being played, and a boss needs
    // its place for itself. The table alone is asked, so no map has to be opened.
    for (int level = 1; level <= Map::MAXLEVEL; ++level)
        if (level <= 3 || (level >= 16 && level <= 19) || GlobalData::IsDragonLevel(level))
            ASSERT_FALSE(boxes->IsAchievementLevel(level)) << level;
}

TEST(WorldMap, NoTwoButtonsOfAWorldOverlap) {
    MapVisit visit(1);
    visit.OpenQuietly();
    const auto manager = MapWorldManager::Instance();
    // One world more than the unique ones, because the last button compared has its successor at
    // the start of the next world.
    for (int id = 1; id <= UnlockManager::UNIQUE_WORLDS + 1; ++id) {
        manager->GetWorldAsync(id);
        ASSERT_TRUE(RunUntil([&] { return manager->IsWorldLoaded(id); }));
    }
    // Wider than a button, and far enough that a button over the one before keeps its number off that one's stars.
    const float apart = 200 / ART_UNITS_PER_WORLD_UNIT;
    for (int level = 1; level <= UnlockManager::UNIQUE_WORLDS * UnlockManager::WORLD_SIZE; ++level)
        EXPECT_GT(Distance(ButtonOf(level)->Owner().Position(), ButtonOf(level + 1)->Owner().Position()), apart)
            << level;
}

/// Where an object's rectangle lies in the world, less a share of its width and height at either side.
Rect WorldBox(const SceneObject& object, float shrink = 0) {
    const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, which is enough to span the box.
    const Rect box = Rect::FromCorners(Vec2(corners[0]), Vec2(corners[2]));
    // The share is taken off at both sides: 0.1 of a box 200 wide takes 20 from each and leaves
    // 160.
    return Rect::FromCorners(box.Min() + box.Size() * shrink, box.Max() - box.Size() * shrink);
}

TEST_P(MapOnScreen, TheBottomBarAndItsChosenTabReachTheScreensLowerEdge) {
    MapVisit visit(25, {GetParam().first, GetParam().second});
    visit.OpenQuietly();
    visit.game.Run("wait 1");
    const auto tab = SceneObject::FindInScenes("BottomBar/Tabs/Map/Selected");
    ASSERT_TRUE(tab);
    const Rect screen = WorldBox(tab->Root());
    // The height of one pixel in the world, allowed for rounding: a screen box 10 high over 640
    // pixels gives 1/64.
    const float pixel = screen.height / Screen::Size().y;
    for (const auto& part : {tab, SceneObject::FindInScenes("BottomBar/Ground")})
        EXPECT_LE(WorldBox(*part).y, screen.y + pixel) << part->Path();
}

/// Where an object's rectangle shows on the screen, whichever camera draws its canvas.
Rect ScreenBox(const SceneObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
    // The root canvas does the conversion, so parts of the map and of the bars can be compared
    // although different cameras may draw them.
    const Canvas& canvas = object.GetComponentInParent<Canvas>()->Root();
    return Rect::FromCorners(canvas.WorldToScreen(corners[0]), canvas.WorldToScreen(corners[2]));
}

// The player's level of these worlds lies on an outer bend of the road, where the columns of event buttons stand.
class PlayerLevelBesideTheColumns : public testing::TestWithParam<std::tuple<int, Vec2i>> {};

TEST_P(PlayerLevelBesideTheColumns, ShowsItsFaceNumberAndMarkerClearOfThemAndAboveTheBottomBar) {
    const auto [world, screen] = GetParam();
    // The eleventh level of its world: world 7 gives 7 × 20 - 9 = 131, and its first level is 121.
    const int level = world * UnlockManager::WORLD_SIZE - 9;
    MapVisit visit(level, screen);
    visit.OpenQuietly();
    const auto button = ButtonOf(level);
    ASSERT_TRUE(button);
    const auto pin = Map::Instance()->squirrelIcon->FindBelow("Pin");
    ASSERT_TRUE(pin);
    const auto bar = SceneObject::FindInScenes("BottomBar/Ground");
    ASSERT_TRUE(bar);
    // Screen y grows upwards, so the bar's largest y is the line that each part has to stay above.
    const float barTop = ScreenBox(*bar).Max().y;
    for (const auto& part : {button->Owner().Find("Face"), button->Owner().Find("Number"), pin}) {
        ASSERT_TRUE(part);
        const Rect box = ScreenBox(*part);
        EXPECT_GT(box.Min().y, barTop) << part->Path();
        for (const char* column : {"SafeArea/LeftColumn", "SafeArea/RightColumn"})
            for (const auto& child : SceneObject::FindInScenes(column)->Children())
                if (child->IsActive() && child->GetComponentInChildren<Image>())
                    EXPECT_FALSE(ScreenBox(*child).Overlaps(box)) << part->Path() << " under " << child->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(WorldMap, PlayerLevelBesideTheColumns,
                         testing::Combine(testing::Values(7, 13, 19, 25),
                                          testing::Values(Vec2i{1080, 1920}, Vec2i{1536, 2048}, Vec2i{1080, 2400})));

TEST(WorldMap, EveryBossKeepsClearOfTheButtonsBesideIt) {
    // Every level has been played, so that every boss has its picture; the number and the stars of a neighbour are
    // checked whether they show or not, as they do when that neighbour is the next to play.
    MapVisit visit(UnlockManager::UNIQUE_WORLDS * UnlockManager::WORLD_SIZE + 2);
    visit.OpenQuietly();
    const auto manager = MapWorldManager::Instance();
    for (int id = 1; id <= UnlockManager::UNIQUE_WORLDS + 1; ++id) {
        manager->GetWorldAsync(id);
        ASSERT_TRUE(RunUntil([&] { return manager->IsWorldLoaded(id); }));
    }
    for (int level = 1; level <= UnlockManager::UNIQUE_WORLDS * UnlockManager::WORLD_SIZE; ++level) {
        if (!GlobalData::IsDragonLevel(level))
            continue;
        const auto head = ButtonOf(level)->Owner().FindBelow("Head");
        ASSERT_TRUE(head) << level;
        // The lair's picture leaves a tenth of its box clear at each side.
        const Rect boss[] = {WorldBox(*head), WorldBox(*head->Parent(), 0.1f)};
        for (const int beside : {level - 1, level + 1}) {
            const auto& button = ButtonOf(beside)->Owner();
            // The number is only as wide as its digits.
            const auto number = button.Find("Number");
            const Rect box = WorldBox(*number);
            // The text's width is in the label's own units and is brought to the world by the
            // ratio of the two boxes: 40 of 100 units on a label 1 wide in the world make 0.4. The
            // narrower box is then centred on the label.
            const float digits = number->GetComponent<Label>()->PreferredWidth() * box.width /
                                 number->GetComponent<RectTransform>()->Size().x;
            const Rect parts[] = {WorldBox(*button.Find("Face")),
                                  WorldBox(*button.Find("Stars")),
                                  {box.Center().x - digits / 2, box.y, digits, box.height}};
            // The names run in step with the parts above, so both lists have to keep the same
            // order for a failure to name the right one.
            for (int i = 0; const char* name : {"face", "stars", "number"})
                for (const Rect& part = parts[i++]; const Rect& own : boss)
                    EXPECT_FALSE(own.Overlaps(part)) << level << " and the " << name << " of " << beside;
        }
    }
}

} // namespace
} // namespace zorbel
