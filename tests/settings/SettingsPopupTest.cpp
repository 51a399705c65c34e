/*
 * Opens the settings popup from a level, from the menu and in an endless run, and checks what it
 * shows and what closing it does to the game. Most steps are commands that tap named objects and
 * wait for the animations, after which the test reads the popup, the level's pause flag or the
 * stored settings directly. In a level the popup pauses play, and whichever screen closes last has
 * to resume it. Level number, bonus flag and user settings are shared state that the popup reads.
 */
#include "../play/LevelTest.h"
#include "foundation/Constants.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "play/BonusLevel.h"
#include "play/endless/NeverlandManager.h"
#include "play/scene/GameSceneController.h"
#include "presentation/audio/BgMusicManager.h"
#include "presentation/audio/QelAudioSource.h"
#include "settings/SettingToggle.h"
#include "shell/PopupCanvas.h"
#include "shell/QelLoading.h"

namespace zorbel::test {
namespace {

// Gives an empty reference when no popup is open, which tests also use to check that it has gone.
Ref<SettingToggle> OpenSettings() {
    return SceneObject::FindComponent<SettingToggle>();
}

bool MusicPlays() {
    const auto plays = [](const Ref<QelAudioSource>& channel) {
        return channel->source && channel->source->IsPlaying();
    };
    // Music can be on either of two channels, so silence means that neither plays. A channel
    // without a source counts as silent.
    return plays(BgMusicManager::Instance()->s1) || plays(BgMusicManager::Instance()->s2);
}

class SettingsPopup : public LevelTest {
protected:
    /// The menu of a player who has launched the game before.
    void OpenMenu() { game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play \n wait 1"); }
    bool SettingsButtonWorks() const { return level->gameSceneController->settingButton->Interactable(); }
};

TEST_F(SettingsPopup, HoldALevelUntilTheirCloseButtonResumesIt) {
    Begin(7);
    game.Run("tap Header/Pause \n wait 1 \n expect SettingUI/Panel/LevelPanel \n expect-no SettingUI/Panel/Profile");
    EXPECT_TRUE(level->gamePaused);
    // Level numbers below ten are padded to two digits.
    EXPECT_EQ(OpenSettings()->levelTxt->Get(), "07");
    game.Run("back \n wait 1 \n expect-no SettingUI");
    EXPECT_FALSE(level->gamePaused);
    // Resuming must also give the button back, or the popup could not be opened a second time.
    EXPECT_TRUE(SettingsButtonWorks());

    // Paused by something else first, it is not paused again, but closing resumes it all the same.
    level->gameSceneController->PauseGame(true);
    // The popup is shown through the canvas because the level is already paused at this point.
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::SETTING);
    game.Run("wait 1 \n tap SettingUI/Panel/Close \n wait 1");
    EXPECT_FALSE(level->gamePaused);
}

TEST_F(SettingsPopup, GiveWayToTheColourScreenWhichResumesTheLevelWhenItCloses) {
    Begin(7);
    game.Run("tap Header/Pause \n wait 1 \n tap SettingUI/Panel/ColourBlind \n wait 1 \n expect-no SettingUI");
    // The settings have closed, yet the level must stay paused, since the colour screen has taken
    // their place. Only closing that one resumes play.
    EXPECT_TRUE(level->gamePaused);
    game.Run("back \n wait 1 \n expect-no ColorBlindUIContent[Off]/Panel");
    EXPECT_FALSE(level->gamePaused);
}

TEST_F(SettingsPopup, LeaveALevelForTheMapAfterAQuestion) {
    Begin(7);
    game.Run("tap Header/Pause \n wait 1 \n expect \"Back\" \n tap SettingUI/Panel/Exit \n wait 1 \n tap \"Resume\" \n "
             "wait 1");
    // Resume dismisses the question but leaves the settings open, so the level must still exist
    // and the next command can tap Exit again straight away.
    ASSERT_TRUE(level);
    game.Run("tap SettingUI/Panel/Exit \n wait 1 \n tap \"Exit\" \n wait 4");
    EXPECT_TRUE(Constants::Levels::IsMap());
    EXPECT_FALSE(OpenSettings());
}

TEST_F(SettingsPopup, AskInTheMenuBeforeTheGameQuits) {
    OpenMenu();
    game.Run(
        "expect-error \"Opening popup from corner\" \n tap BottomBar/Settings \n wait 1 \n expect \"Exit\" \n "
        "tap SettingUI/Panel/Exit \n wait 1 \n expect \"Do you really want to exit?\" \n tap \"Resume\" \n wait 1");
    // Opening the question and answering Resume must not leave a quit request behind.
    EXPECT_FALSE(Engine::IsQuitRequested());
    game.Run("tap SettingUI/Panel/Exit \n wait 1 \n tap \"Exit\" \n wait 1");
    // The request is merely recorded here, so the test can read it and go on.
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(SettingsPopup, ShowLessInAnEndlessRun) {
    game.Run("pref FirstTimeOpenApp 1 \n pref Gems 100 \n pref Lifes 4 \n pref Spins 0");
    Prepare(120);
    game.Run("wait-for Buttons/Play \n wait 1");
    NeverlandManager::Instance()->StartNeverland(false);
    // The run has to be ready for a shot before the pause button is tapped.
    ASSERT_TRUE(bot.WaitForTurn());
    // An endless run has no level number, so that panel is missing, as are the contact button and
    // the options in the second popup.
    game.Run(
        "tap Header/Pause \n wait 1 \n expect-no SettingUI/Panel/LevelPanel \n expect-no SettingUI/Panel/Contact \n "
        "tap Switches/More/Control \n wait 1 \n expect SubSettingUI/Panel/Notifications \n "
        "expect-no SubSettingUI/Panel/Options");
    // With fewer rows the layout gets its own top margin.
    EXPECT_EQ(OpenSettings()->contentLayoutGroup->padding.top, SettingToggle::ENDLESS_TOP_MARGIN);
}

TEST_F(SettingsPopup, ShowANewNameOnBothNameLabels) {
    OpenMenu();
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::SETTING);
    game.Run("wait 1");
    // The name changes while the popup is open, so the labels have to follow the change and not
    // just read the name on opening.
    QelSetting::Instance()->userSetting.SetAvtaarName("Frosty");
    const auto settings = OpenSettings();
    EXPECT_EQ(settings->playerName->Get(), "Frosty");
    EXPECT_EQ(settings->goldenPlayerName->Get(), "Frosty");
    // Both labels hold the text, but one is visible at a time; here it is the plain one.
    EXPECT_TRUE(settings->playerName->Owner().IsActive());
    EXPECT_FALSE(settings->goldenPlayerName->Owner().IsActive());
}

TEST_F(SettingsPopup, NameTheLevelByItsNumberOrItsKind) {
    const struct {
        int level;
        bool bonus;
        std::string text;
        bool numbered;
    } cases[] = {{7, false, "07", true}, {123, false, "123", true}, {40, true, "Bonus Level", false}};
    // The titles need no popup. They come from the two static values set in the loop.
    game.Start();
    for (const auto& [number, bonus, text, numbered] : cases) {
        GlobalData::Level = number;
        BonusLevel::startBonusLevel = bonus;
        const auto title = SettingToggle::CurrentLevelTitle();
        EXPECT_EQ(title.text, text);
        // The flag tells a caller whether the text is a number or the name of a kind of level.
        // Level 40 with the bonus flag gives "Bonus Level" and false, so its number is not shown.
        EXPECT_EQ(title.numbered, numbered) << text;
    }
    // The flag is static and would outlive this test, turning later levels into bonus levels.
    BonusLevel::startBonusLevel = false;
}

TEST_F(SettingsPopup, StopTheMusicAtOnceAndBringItBack) {
    OpenMenu();
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::SETTING);
    game.Run("wait 1 \n tap Switches/Music/Control \n wait 0.3");
    // The stored setting and the sound are checked separately: the switch could save its state and
    // leave the music running.
    EXPECT_FALSE(QelSetting::Instance()->userSetting.musicOn);
    // Just 0.3 seconds have passed, so a long fade-out would fail here.
    EXPECT_FALSE(MusicPlays());
    game.Run("tap Switches/Music/Control \n wait 0.5");
    EXPECT_TRUE(MusicPlays());
}

} // namespace
} // namespace zorbel::test
