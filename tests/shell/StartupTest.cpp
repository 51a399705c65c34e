/*
 * Starts the whole game by script and follows it from the loading screen to the menu, a level or
 * the map, and through the transitions between them. The fixture records the scenes that are
 * opened, so a test can compare both their order and their number. Static flags hold the loader
 * back or choose a season, and have to be set at the right moment of the start. The last test
 * spans two lives of the game, the first of them in a child process that ends by a kill.
 */
#include "events/SeasonalPackManager.h"
#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/canvas/FrostOverlay.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "localization/LanguageButton.h"
#include "platform/animation/Animator.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "services/ads/AppOpenAdManager.h"
#include "settings/SettingToggle.h"
#include "shell/PopupCanvas.h"
#include "shell/QelLoading.h"
#include "shell/QelSceneManager.h"
#include "shell/dialogs/QelDialog.h"
#include "shell/menu/HomeCanvas.h"
#include "shell/startup/Loader.h"
#include "shell/startup/SeasonalUIHandler.h"
#include "support/Game.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>

namespace zorbel {
namespace {

namespace Levels = Constants::Levels;
using testing::ElementsAre;

class StartupTest : public testing::Test {
protected:
    // Listens before any test starts the game, so the first scene is recorded too. Scenes with an
    // index up to UILOADERPOPUP are left out, which is why a start straight to the menu shows as
    // one entry.
    StartupTest() {
        Scenes::loaded.Add(nullptr, [this](Ref<Scene> scene, LoadMode) {
            if (scene->index > Levels::UILOADERPOPUP)
                opened.push_back(scene->index);
        });
    }

    void StartAtMenu() { game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play \n wait 1"); }
    // The loading screen counts as present for as long as some Loader component can be found.
    static bool IsLoading() { return static_cast<bool>(SceneObject::FindComponent<Loader>()); }

    test::Game game;
    std::vector<int> opened;
};

TEST_F(StartupTest, AFirstLaunchOpensLevelOneOnceEvenIfTheAdvertNeverComes) {
    const auto advert = test::SpawnComponent<AppOpenAdManager>();
    // The manager is spawned before the game starts, so it has to be kept across the scene loads
    // that follow, or the loader would have no advert to wait for.
    KeepAcrossLoads(advert->Owner());
    advert->AdShown = false;
    AppOpenAdManager::instance = advert;

    game.Run("network off \n start \n wait 6.5");
    // With AdShown left false, the loader is still waiting at 6.5 seconds but must have given up
    // by 10.5, with the level opened a single time.
    EXPECT_THAT(opened, ElementsAre());
    game.Run("wait 4");
    EXPECT_THAT(opened, ElementsAre(Levels::GAME));
    EXPECT_EQ(GlobalData::Level, 1);
    EXPECT_TRUE(ItemManager::Instance()->IsLifeFull());
    EXPECT_TRUE(QelLoading::Instance()->IsSnowFlakeHidden());
    EXPECT_FALSE(IsLoading());
}

// The loader's last two batches make the timed events' managers among their own, each at the place it has always had.
TEST_F(StartupTest, TheLoaderMakesTheTimedEventsManagersInTheirPlacesAmongTheOthers) {
    const std::vector<std::string> order = {
        "NewTourneyManager",      "LiveOpsManager",          "CrownRushManager",   "GoldPiggyBankManager",
        "PowerUpRushManager",     "FreeBoosterEventManager", "HappyHourManager",   "WagerEventManager",
        "LevelUpPriceManager",    "CatchTheThiefController", "ZidivuvIrirManager", "BuildOClockManager",
        "MultiplayerRaceManager", "StarDuelController",      "CoinBonanzaManager", "WelcomePackManager"};
    const test::LogCapture log;
    // The loader sets the logging level as it is made, before its batches, which wait a frame each.
    game.Run("pref FirstTimeOpenApp 1 \n start");
    QelLog::SetLoggingLevel(QelLog::LoggingLevel::DEBUG);
    game.Run("wait-for Buttons/Play");
    // The level is set through a static call and not through this test's game, so it is put back
    // once the loader has finished.
    QelLog::SetLoggingLevel(QelLog::LoggingLevel::INFO);
    // The loader names each manager by its tag as it makes it or finds it made.
    std::vector<std::string> made;
    constexpr std::string_view TAG = " [Qel.Singleton]";
    for (std::string_view note : log.notes) {
        if (!note.ends_with(TAG))
            continue;
        // A note ending in "A::HappyHourManager [Qel.Singleton]" first loses its tag and then
        // everything up to the last "::", which leaves "HappyHourManager". A name without a scope
        // stays whole.
        note.remove_suffix(TAG.size());
        if (const auto scope = note.rfind("::"); scope != note.npos)
            note.remove_prefix(scope + 2);
        // Managers outside the list are passed over, so others may be made in between. A name
        // counts at its first mention only, since the loader also names managers it finds already
        // made.
        if (std::ranges::find(order, note) != order.end() && std::ranges::find(made, note) == made.end())
            made.emplace_back(note);
    }
    // Comparing whole vectors checks that none is absent as well as the order.
    EXPECT_EQ(made, order);
}

TEST_F(StartupTest, TheMenuWaitsForAStarRecountAndLoadsOnlyOnce) {
    game.Run("pref FirstTimeOpenApp 1 \n start \n wait 0.1");
    // Raised a moment after the start, when the loader is already running but has not yet reached
    // the point where it waits for the recount.
    LevelPlayerPrefs::StarsUpdateInProgress = true;
    game.Run("wait 9");
    EXPECT_TRUE(IsLoading());
    // The full bar is 800 wide, so a loader held at 0.9 shows 0.9 × 800 = 720.
    EXPECT_FLOAT_EQ(SceneObject::FindComponent<SeasonalUIHandler>()->progressBarFill->SizeDelta().x, 720);

    LevelPlayerPrefs::StarsUpdateInProgress = false;
    game.Run("wait 2 \n expect Buttons/Play \n expect-no BottomBar/Story");
    EXPECT_FALSE(IsLoading());
    // One entry shows that the long wait did not queue a second load of the menu.
    EXPECT_THAT(opened, ElementsAre(Levels::MENU));
}

TEST_F(StartupTest, TheLoadingScreenShowsEveryLineOncePerPassAndFillsItsBarToThreeWidths) {
    game.Run("pref FirstTimeOpenApp 1 \n start \n wait 0.1");
    LevelPlayerPrefs::StarsUpdateInProgress = true;
    const auto screen = SceneObject::FindComponent<SeasonalUIHandler>();
    // The screen has shown the first line of its first pass; two passes follow.
    std::vector<std::string> shown = {screen->LoadingLineText->Get()};
    // Thirteen changes after the line already on show make 14 lines, which is two passes of seven.
    for (int line = 1; line < 14; ++line) {
        screen->ChangeLoadingLine();
        shown.push_back(screen->LoadingLineText->Get());
    }
    // A set drops repeats, so a size of 7 means that no line came twice within the pass. The order
    // inside a pass is left open, and the two passes may differ.
    for (const auto pass : {shown.begin(), shown.begin() + 7})
        EXPECT_EQ(std::set<std::string>(pass, pass + 7).size(), 7u);
    EXPECT_TRUE(std::ranges::all_of(shown, [](const std::string& line) { return line.ends_with("..."); }));

    // The loader waits for the recount with its bar at 0.9.
    game.Run("wait 1.5");
    const auto width = [screen] { return screen->progressBarFill->SizeDelta().x; };
    const auto loader = SceneObject::FindComponent<Loader>();
    // Starting from 0, the bar takes its new width within a frame: 0.75 × 800 = 600.
    loader->SetProgress(0, 0.75f);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(width(), 600);
    // From 0.75 the bar glides instead. It must be between 600 and 720 after 0.3 seconds and rest
    // at 0.9 × 800 = 720 by 0.8 seconds.
    loader->SetProgress(0.75f, 0.9f);
    game.Run("wait 0.3");
    EXPECT_GT(width(), 600);
    EXPECT_LT(width(), 720);
    game.Run("wait 0.5");
    EXPECT_FLOAT_EQ(width(), 720);
    // Ending the recount releases the loader, and the bar runs its last stretch from 720 to 800.
    // It is caught on the way at 0.2 seconds and is full at 0.3, so the waits have to stay this
    // short.
    LevelPlayerPrefs::StarsUpdateInProgress = false;
    game.Run("wait 0.2");
    EXPECT_GT(width(), 720);
    game.Run("wait 0.1");
    EXPECT_FLOAT_EQ(width(), 800);
}

TEST_F(StartupTest, PlaySendsOnlyABrandNewPlayerStraightIntoALevel) {
    StartAtMenu();
    game.Run("tap Buttons/Play \n wait 3");
    EXPECT_THAT(opened, ElementsAre(Levels::MENU, Levels::GAME));

    // Having played once, the same player is sent to the map by the same button. Just the last
    // entry is compared, because the return to the menu has been recorded as well.
    QelSceneManager::LoadSceneAsync(Levels::MENU);
    game.Run("clock +6m \n wait 2 \n tap Buttons/Play \n wait 5");
    EXPECT_EQ(opened.back(), Levels::MAP);
    EXPECT_TRUE(QelLoading::Instance()->IsSnowFlakeHidden());
}

TEST_F(StartupTest, TheMenuPlaysItsShortIntroOnlyAfterTheMap) {
    game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play");
    // Looks the canvas up again at each call, since the menu is loaded anew on each pass and a
    // canvas held from before would belong to the earlier load.
    const auto intro = [] {
        return SceneObject::FindComponent<HomeCanvas>()->GetComponent<Animator>()->CurrentState();
    };
    for (const int from : {Levels::MAP, Levels::GAME}) {
        QelSceneManager::LoadSceneAsync(from);
        game.Run("wait 2");
        QelSceneManager::LoadSceneAsync(Levels::MENU);
        // A few frames instead of a wait, so that the state is read while the intro is still the
        // current one.
        game.RunFrames(3);
        EXPECT_EQ(intro(), from == Levels::MAP ? "short" : "full");
    }
}

TEST_F(StartupTest, ATransitionUnpausesBlocksTouchesAndSurvivesAChangeOfSeason) {
    StartAtMenu();
    const auto loading = QelLoading::Instance();
    // Stands for a game paused when the transition begins. The scale must be back at 1 as soon as
    // the call returns, before any frame has run.
    Time::SetScale(0);
    loading->ShowLevelLoadingEffect(Levels::CHRISTMAS_MENU);
    EXPECT_EQ(Time::Scale(), 1);
    game.RunFrames(2);
    EXPECT_FALSE(game.FindTapPoint({"Buttons/Play"}));

    // The season turns while the transition is still covering the screen. The cover must be gone
    // afterwards all the same, which the absence of Cloth and the free Play button show.
    AppConfig::TEST_VALENTINE = true;
    SeasonalPackManager::Instance()->Refresh();
    game.Run("wait 3 \n expect-no Cloth");
    EXPECT_THAT(opened, ElementsAre(Levels::MENU, Levels::CHRISTMAS_MENU));
    EXPECT_TRUE(loading->IsSnowFlakeHidden());
    EXPECT_TRUE(game.FindTapPoint({"Buttons/Play"}));
}

TEST_F(StartupTest, ADialogThatOutlivesItsSceneDimsTheNextOneAndTakesItsTaps) {
    StartAtMenu();
    QelDialog::Instance()->ShowBuy({.title = "Coins", .price = "$9.99"});
    game.Run("wait 1");
    // The menu is loaded over itself with the dialog still open. The dialog must remain, and Play
    // has no tap point until the dialog is closed.
    QelLoading::Instance()->ShowLevelLoadingEffect(Levels::MENU);
    game.Run("wait 4 \n expect QelDialogBuyUIPopUp/Panel/Buy");
    EXPECT_TRUE(FrostOverlay::Instance()->HasOpenPopups());
    EXPECT_FALSE(game.FindTapPoint({"Buttons/Play"}));
    game.Run("tap QelDialogBuyUIPopUp/Panel/Close \n wait 1");
    EXPECT_TRUE(game.FindTapPoint({"Buttons/Play"}));
}

TEST_F(StartupTest, HidingTheProgressPanelCutsALongFillShort) {
    StartAtMenu();
    const auto loading = QelLoading::Instance();
    loading->Show();
    // A fill of 10 would still be running when Hide comes after one second. The bar is there 0.2
    // seconds later and gone after 0.4, so it leaves with a short ending and not at once.
    loading->ShowProgress(10);
    game.Run("wait 1 \n expect Progress/Panel/Bar");
    loading->Hide(true);
    game.Run("wait 0.2 \n expect Progress/Panel/Bar \n wait 0.2 \n expect-no Progress/Panel");
}

TEST_F(StartupTest, ThePopupCanvasKeepsOneSettingsViewUntilTheSceneChanges) {
    StartAtMenu();
    // The script is told of both messages in advance, as the canvas logs them as errors further
    // down.
    game.Run("expect-error \"Invalid popup:KORVA_LEADERBOARD\" \n expect-error \"Invalid popup:HOW_TO_PLAY\"");
    const test::LogCapture log;
    const auto canvas = PopupCanvas::Instance();
    canvas->Show(PopupCanvas::PopupType::SETTING);
    game.Run("wait 1");
    canvas->Show(PopupCanvas::PopupType::SETTING);
    game.Run("wait 1");
    // The toggle serves as a count of settings views: a second Show that built another view would
    // bring a second toggle.
    EXPECT_EQ(SceneObject::FindComponents<SettingToggle>().size(), 1u);

    for (const auto type : {PopupCanvas::PopupType::KORVA_LEADERBOARD, PopupCanvas::PopupType::HOW_TO_PLAY})
        canvas->Show(type);
    EXPECT_TRUE(log.Contains("Invalid popup:KORVA_LEADERBOARD"));
    EXPECT_TRUE(log.Contains("Invalid popup:HOW_TO_PLAY"));

    // Loading the menu again counts as a change of scene although the index is the same.
    QelSceneManager::LoadSceneAsync(Levels::MENU);
    game.Run("wait 2");
    EXPECT_TRUE(SceneObject::FindComponents<SettingToggle>().empty());
}

TEST_F(StartupTest, TheMenuOffersTwentyTwoLanguages) {
    StartAtMenu();
    game.Run("tap More \n wait 1 \n tap Tray/Language \n wait 1");
    EXPECT_EQ(SceneObject::FindComponents<LanguageButton>().size(), 22u);
}

// One season to try. The flag is a pointer, so the test can switch it on when it runs; the piece
// is a regular expression, the other two are exact names.
struct Season {
    bool* isOn;
    const char* art;
    const char* backdrop;
    const char* piece;
};

// GoogleTest finds this by argument-dependent lookup and so names a season by its art instead of
// printing the bytes of the struct.
void PrintTo(const Season& season, std::ostream* out) {
    *out << season.art;
}

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second testing::Test.
class SeasonTest : public StartupTest, public testing::WithParamInterface<Season> {};

TEST_P(SeasonTest, DressesTheLoadingScreenTheMenuAndTheTransition) {
    *GetParam().isOn = true;
    // The flag is set before the start because the loading screen must already wear the season 0.1
    // seconds in.
    game.Run("pref FirstTimeOpenApp 1 \n start \n wait 0.1");
    EXPECT_EQ(SceneObject::FindComponent<SeasonalUIHandler>()->background->sprite.Name(), GetParam().backdrop);
    game.Run("wait 2");
    EXPECT_TRUE(SceneObject::FindInScenes(GetParam().art));
    QelLoading::Instance()->ShowLevelLoadingEffect(Levels::MENU);
    game.Run("wait 0.5");
    const auto piece = SceneObject::FindInScenes("Pieces/Piece1")->GetComponent<Image>();
    // Matches a part of the name, so for "pumpkin|bat" either picture will do as the first piece.
    EXPECT_THAT(piece->sprite.Name(), testing::ContainsRegex(GetParam().piece));
}

INSTANTIATE_TEST_SUITE_P(
    Shell, SeasonTest,
    testing::Values(Season{&AppConfig::TEST_VALENTINE, "HomeCanvasValentines", "title_valentines", "heart"},
                    Season{&AppConfig::TEST_EASTER, "HomeCanvasEaster", "title_easter", "egg_1"},
                    Season{&AppConfig::TEST_HALLOWEEN, "HomeCanvasHalloween", "title_halloween", "pumpkin|bat"},
                    Season{&AppConfig::TEST_XMAS, "HomeCanvasChristmas", "title_christmas", "snowflake"}));

/// Runs in a child process: switches the sound off, starts a cooldown of an hour, and ends.
void LiveAnEarlierLife(bool isKilled) {
    test::Game game;
    game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play");
    QelSetting::Instance()->userSetting.soundOn = false;
    QelEventManager::Instance()->RegisterEventHours("Cooldown", 1, 1);
    // What is to be kept has to be stored by the pause or by the closing, since the signal below
    // ends the process without running destructors or exit handlers.
    if (isKilled)
        game.Run("pause");
    else
        game.Finish();
    std::raise(SIGKILL);
}

/// With whether the earlier life was killed after a pause, or closed.
class NextLaunchTest : public testing::TestWithParam<bool> {};

TEST_P(NextLaunchTest, KeepsTheSoundSettingAndACooldownThatFollowsTrueTime) {
    // Called before either game exists. Both must work on the same stored data, for the second
    // reads what the first has saved.
    test::DataFolder();
    // The statement runs in a child process and passes only if that process dies by SIGKILL, so an
    // earlier life that ends in another way fails here.
    ASSERT_EXIT(LiveAnEarlierLife(GetParam()), testing::KilledBySignal(SIGKILL), "");

    test::Game game;
    game.Run("start \n wait-for Buttons/Play");
    EXPECT_FALSE(QelSetting::Instance()->userSetting.soundOn);
    const auto isReady = [] { return QelEventManager::Instance()->IsReady("Cooldown", true); };
    // Moving the device's clock six hours ahead must not shorten the cooldown of one hour. The two
    // steps of true time after it add up to 50 minutes, still too early, and then 61, which is
    // enough.
    game.Run("pause \n device-clock +6h \n resume \n wait 1");
    EXPECT_FALSE(isReady());
    game.Run("pause \n clock +50m \n resume \n wait 1");
    EXPECT_FALSE(isReady());
    game.Run("pause \n clock +11m \n resume \n wait 1");
    EXPECT_TRUE(isReady());
}

INSTANTIATE_TEST_SUITE_P(Shell, NextLaunchTest, testing::Bool());

} // namespace
} // namespace zorbel
