/*
 * Checks the sounds that are wired into templates and screens. The first two tests open each
 * content bundle and inspect the components of its templates without running a game. The others
 * drive a whole game by script to the screen they need, then measure the mix with a Listener or
 * look at the audio sources themselves.
 */
#include "foundation/QelSetting.h"
#include "foundation/ui/buttons/CustomToggle.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/assets/Content.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/BgMusicManager.h"
#include "presentation/audio/ObjectSounds.h"
#include "presentation/audio/QelAudioSource.h"
#include "presentation/effects/flights/MoveMeManipulated.h"
#include "settings/SubSettingUI.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "support/Game.h"
#include "support/Listener.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

/// Whether a source that plays outside the pool heeds the player's sound setting.
bool Gated(const SceneObject& owner) {
    // An owner without an AudioSource passes, as it has nothing to gate. One with a source needs a
    // QelAudioSource on the same object.
    return !owner.GetComponent<AudioSource>() || owner.GetComponent<QelAudioSource>();
}

TEST(PlacedSounds, EveryDelayedSwitchedOrArrivingSourceOfATemplateHasAGate) {
    for (const std::string& name : Content::Bundles()) {
        const auto bundle = AssetBundle::Open(name);
        for (const std::string& path : bundle->TemplatePaths()) {
            const auto root = bundle->LoadTemplate(path);
            // The player may name a source on another object, and then the gate has to sit there,
            // beside the source; otherwise its own object is checked.
            for (const auto& player : root->GetComponentsInChildren<PlayAudioOnStart>(Search::All))
                EXPECT_TRUE(Gated(player->source ? player->source->Owner() : player->Owner())) << path;
            for (const auto& toggle : root->GetComponentsInChildren<ToggleAudio>(Search::All))
                EXPECT_TRUE(Gated(toggle->Owner())) << path;
            for (const auto& flight : root->GetComponentsInChildren<MoveMeManipulated>(Search::All))
                EXPECT_TRUE(Gated(flight->Owner())) << path;
        }
    }
}

TEST(PlacedSounds, EveryPanelThatTweensOpenSoundsAsItOpensAndCloses) {
    for (const std::string& name : Content::Bundles()) {
        const auto bundle = AssetBundle::Open(name);
        for (const std::string& path : bundle->TemplatePaths()) {
            const auto root = bundle->LoadTemplate(path);
            // The sound component must be on the panel's own object; one on a parent or child does
            // not count.
            for (const auto& panel : root->GetComponentsInChildren<PlaneTweener>(Search::All))
                EXPECT_TRUE(panel->GetComponent<PlayPlaneSound>()) << path << ": " << panel->Owner().name;
        }
    }
}

TEST(PlacedSounds, TheNotificationsSwitchChimesWhenSwitchedOnWithTheSoundOn) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 30 \n start \n wait-for Buttons/Play \n wait 1 \n "
             "expect-error \"Invalid version\"");
    game.Run(
        "expect-error \"Opening popup from corner\" \n tap Buttons/Play \n wait 8 \n tap Corner/Settings \n wait 1");
    game.Run("tap Switches/More/Control \n wait 1");
    // Without the music, whatever the listener hears comes from the switch.
    BgMusicManager::Instance()->Mute();
    const Listener listener;
    const auto notifications = SceneObject::FindComponent<SubSettingUI>()->NotificationToggle;
    auto& setting = QelSetting::Instance()->userSetting;
    for (const bool soundOn : {true, false}) {
        setting.soundOn = soundOn;
        // Switching off comes first, so that the next call is a real change to on. It must be
        // silent under either sound setting.
        notifications->SetToggle(false);
        EXPECT_TRUE(listener.IsSilent(0.5f));
        notifications->SetToggle(true);
        EXPECT_EQ(listener.Peak(0.5f) > 0.05f, soundOn) << (soundOn ? "sound on" : "sound off");
    }
}

TEST(PlacedSounds, TheMusicCrossFadesFromTheMenuToTheMap) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 30 \n start \n wait-for Buttons/Play \n wait 3 \n "
             "expect-error \"Invalid version\"");
    const auto music = BgMusicManager::Instance();
    // Looks at both channels, because a track may be on either of them, and gives null when
    // neither plays it.
    const auto playing = [&](const std::string& name) -> Ref<QelAudioSource> {
        for (const auto& channel : {music->s1, music->s2})
            if (channel->source->IsPlaying() && channel->Clip().Name() == name)
                return channel;
        return nullptr;
    };
    ASSERT_TRUE(playing("Menu"));
    const Listener listener;
    game.Run("tap Buttons/Play");
    // Stops as soon as the map's track starts, while the cross-fade is still under way; a fixed
    // wait could miss the moment when both tracks play.
    ASSERT_TRUE(game.RunUntil([&] { return playing("Map") != nullptr; }, 10));
    const auto menu = playing("Menu"), map = playing("Map");
    ASSERT_TRUE(menu) << "the menu's track is still heard under the map's";
    EXPECT_GT(menu->Volume(), 0.05f);
    EXPECT_GT(listener.Peak(0.5f), 0.02f);
    game.RunSeconds(3);
    EXPECT_EQ(menu->Volume(), 0);
    // Half is the level at which a music track settles once its fade is over.
    EXPECT_EQ(map->Volume(), 0.5f);
    EXPECT_GT(listener.Peak(0.5f), 0.02f);
}

TEST(PlacedSounds, TheMapTourChimesOnceAsItLightsEveryTab) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 30 \n start \n wait-for Buttons/Play \n wait 1 \n "
             "expect-error \"Invalid version\" \n tap Buttons/Play \n wait 8");
    // Counts the pool's sources that play the chime. Two chimes in one moment could pass for one
    // by ear, but not in this count.
    const auto chimes = [] {
        return std::ranges::count_if(BaseManager::Instance()->audioSources, [](const auto& source) {
            return source->IsPlaying() && source->clip == AudioClip::Find("ui_notification");
        });
    };
    // Starting from none, the chime counted below must come from the tour.
    ASSERT_EQ(chimes(), 0);
    SceneObject::FindComponent<MapUI_FTUE>()->ShowBottomBtnsGlow();
    EXPECT_EQ(chimes(), 1);
}

} // namespace
} // namespace zorbel::test
