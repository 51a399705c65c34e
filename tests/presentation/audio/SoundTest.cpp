/*
 * Plays the game's sounds through the pool, the music manager and the level's sound controller,
 * and judges them by what reaches the mix. The fixture creates these three from their templates
 * for each test. Listening also lets time pass, so calls to the listener serve as waits too: they
 * let fades finish and old sounds die away before the next measurement. Other tests read channel
 * volumes, pool sources or the log of started clips, where loudness alone would not tell.
 */
#include "events/SeasonalPackManager.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/buttons/QelButtonBase.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/BgMusicManager.h"
#include "presentation/audio/ObjectSounds.h"
#include "presentation/audio/QelAudioSource.h"
#include "rewards/wheel/LuckyWheel.h"
#include "settings/help/TutorialAnimController.h"
#include "support/Harness.h"
#include "support/Listener.h"
#include "village/raid/RaidController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace zorbel {
namespace {

class Sound : public testing::Test {
protected:
    // The members are initialised before this body runs, so the three sound objects get their
    // first moments here, before a test asks anything of them.
    Sound() { listener.Hear(0.05f); }

    // Root mean square, which weighs the whole stretch and not just its loudest sample: 0.6 and
    // 0.8 give the root of 0.5, about 0.71. The list must not be empty, as 0 / 0 is not a number.
    static float Rms(const std::vector<float>& samples) {
        double sum = 0;
        for (float sample : samples)
            sum += static_cast<double>(sample) * sample;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    }

    /// The name of the track that a music channel plays; empty when it is stopped.
    static std::string Track(Ref<QelAudioSource> channel) {
        return channel->source->IsPlaying() ? channel->Clip().Name() : "";
    }

    Listener listener;
    // A reference, so a change made here reaches the setting that the game reads.
    QelSetting::UserSetting& setting = QelSetting::Instance()->userSetting;
    Ref<BaseManager> pool = Instantiate(Resources::LoadTemplate<BaseManager>("Audio/SoundPool"));
    Ref<BgMusicManager> music = Instantiate(Resources::LoadTemplate<BgMusicManager>("Audio/Music"));
    Ref<GameplaySoundController> level =
        Instantiate(Resources::LoadTemplate<GameplaySoundController>("Audio/GameplaySounds"));
};

TEST_F(Sound, EachSettingSilencesItsOwnKind) {
    setting.soundOn = false;
    level->PlayGoSfx();
    pool->PlaneOpen();
    EXPECT_LT(listener.Peak(0.3f), 1e-4f);
    // The music is heard although the sound setting is still off.
    music->PlayMenuClip();
    EXPECT_GT(listener.Peak(3), 0.05f);

    setting.soundOn = true;
    setting.musicOn = false;
    // The manager is told of the change as well as the setting being written; the tests do both,
    // in this order.
    music->MusicSettingChanged(false);
    music->PlayMapClip();
    EXPECT_TRUE(listener.IsSilent(3));
    level->PlayBubbleThrowSfx();
    EXPECT_GT(listener.Peak(0.3f), 0.1f);

    setting.musicOn = true;
    music->MusicSettingChanged(true);
    // The map's track was asked for while the music was off. It was remembered, and it replaces
    // the menu's when the music returns.
    EXPECT_EQ(Track(music->s1), "Map");
    EXPECT_FALSE(listener.IsSilent(1));
}

TEST_F(Sound, ABigChainGrowsThePoolOnceAndDoesNotClip) {
    EXPECT_EQ(pool->audioSources.size(), 25);
    music->PlayMapClip();
    // Lets the music rise to its full level, so that the chain is mixed with it at its loudest.
    listener.Hear(3);
    // The first round makes the pool grow from 25 to 60 sources; the second must manage with those
    // 60.
    for (int chain = 0; chain < 2; ++chain) {
        pool->PlayOneShot(level->inGameSFX.bomb, 1);
        for (int i = 0; i < 60; ++i)
            level->PlayBubblePopByPetBoosterSfx(false, 1, 1 + static_cast<float>(i) / 60);
        const std::vector<float> mix = listener.Hear(1);
        const auto isAbove = [](float level) { return [level](float sample) { return std::abs(sample) > level; }; };
        // Shows that the chain is really heard; silence would pass the check for clipping too.
        // That check leaves a hair above 1 for rounding.
        EXPECT_TRUE(std::ranges::any_of(mix, isAbove(0.5f)));
        EXPECT_EQ(std::ranges::count_if(mix, isAbove(1.0001f)), 0);
        EXPECT_EQ(pool->audioSources.size(), 60);
    }
}

TEST_F(Sound, AClipStartedTwiceInOneFrameIsHeardOnce) {
    const AudioClip clip = level->sfxRescueBirds.release;
    // Each call makes a new object with a source of its own, so the double start is also tried on
    // two sources that do not belong to the pool.
    const auto chick = [&] {
        const auto object = SceneObject::Create("Chick");
        object->AddComponent<AudioSource>();
        return object->AddComponent<QelAudioSource>();
    };
    pool->CreatePlayAudioObject(clip);
    // One start on its own is the yardstick for the double starts below.
    const float once = listener.Peak(0.5f);
    ASSERT_GT(once, 0.05f);

    const struct {
        const char* how;
        std::function<void()> start;
    } cases[] = {
        {"from the pool", [&] { pool->CreatePlayAudioObject(clip); }},
        {"from a chick's own source", [&] { chick()->Play(clip); }},
        {"as a one-shot", [&] { pool->PlayOneShot(clip, 1); }},
    };
    for (const auto& [how, start] : cases) {
        // Also waits until the sound before has ended, so that it cannot add to the next peak.
        EXPECT_TRUE(listener.IsSilent(0.2f));
        start();
        // Both starts fall in the same frame, as nothing runs between them. Were both heard, the
        // peak would be about twice that of one.
        start();
        EXPECT_NEAR(listener.Peak(0.5f), once, 0.1f * once) << how;
    }
}

TEST_F(Sound, ABurstOrARainOfPopsIsHeardWholeAndNotMuchLouderThanOnePop) {
    level->PlayBubblePopByPetBoosterSfx(false, 1, 1);
    const float one = listener.Peak(0.3f);
    ASSERT_GT(one, 0.05f);
    constexpr int POPS = 8;
    // The last argument differs for each pop, from 1 to 1.875, so these are not taken for repeats
    // of one sound.
    for (int i = 0; i < POPS; ++i)
        level->PlayBubblePopByPetBoosterSfx(false, 1, 1 + i / 8.f);
    const auto sounding = [&] { return std::ranges::count_if(pool->audioSources, &AudioSource::IsPlaying); };
    // Counted before any time passes, while the whole burst is still playing.
    EXPECT_EQ(sounding(), POPS);
    const float burst = listener.Peak(0.3f);
    EXPECT_GT(burst, one);
    // Eight pops may be louder than one, but by far less than eight times.
    EXPECT_LT(burst, 1.6f * one);

    // Bubbles that fall together reach the bottom a few in each frame.
    listener.IsSilent(0.3f);
    float rain = 0;
    for (int i = 0; i < 12; ++i) {
        // The numbers within a frame always differ: the first frame takes 0, 3 and 6 twelfths, the
        // second 7, 10 and 1.
        for (int j = 0; j < 3; ++j)
            level->PlayBubblePopByPetBoosterSfx(false, 1, 1 + static_cast<float>((7 * i + 3 * j) % 12) / 12);
        // Listens for a single frame, which also moves the game on to the next three pops.
        rain = std::max(rain, listener.Peak(Time::STEP));
    }
    EXPECT_LT(std::max(rain, listener.Peak(0.3f)), 1.6f * one);
}

TEST_F(Sound, ABombInAChainThatFreesAChickStaysBelowTheLimiter) {
    music->PlayGameClip(AudioClip::Find("InGame_1"));
    // The music has to be at full level, or the mix would have more room than in play.
    listener.Hear(3);
    pool->PlayOneShot(level->inGameSFX.bomb, 1);
    pool->CreatePlayAudioObject(level->sfxCharacter.birdRescured);
    pool->CreatePlayAudioObject(level->sfxRescueBirds.release);
    // The bomb bursts eight bubbles at once, and a chain pops on every fourth frame.
    for (int i = 0; i < 8; ++i)
        level->PlayBubblePopByPetBoosterSfx(false, 1, 1 + i / 8.f);
    float peak = 0;
    for (int i = 0; i < 16; ++i) {
        level->PlayBubblePopByPetBoosterSfx(false, 1, 1 + i / 16.f);
        // The peak is taken over the whole chain, four frames at a time, because the loudest
        // moment may fall between any two pops. The last second below adds the sounds that are
        // still fading out.
        peak = std::max(peak, listener.Peak(4 * Time::STEP));
    }
    EXPECT_LT(std::max(peak, listener.Peak(1)), 0.999f) << "the limiter holds the mix at full scale";
}

TEST_F(Sound, EveryButtonClicksAtOneLevelAndPopUpsWhooshAboveTheMusic) {
    music->PlayMenuClip();
    listener.Hear(3);
    // Measures the music alone, then mutes it, so that each click is measured alone as well and
    // compared with this figure.
    const float tune = Rms(listener.Hear(4));
    music->Mute();
    const struct {
        const char* what;
        std::function<void()> click;
    } cases[] = {
        {"a button", [] { SceneObject::Create("Button")->AddComponent<QelButtonBase>()->OnClick(); }},
        {"a tab of the gallery", [] { SceneObject::Create("Tab")->AddComponent<ClickSound>()->PlaySound(); }},
    };
    std::vector<float> clicks;
    for (const auto& [what, click] : cases) {
        EXPECT_TRUE(listener.IsSilent(0.3f));
        click();
        clicks.push_back(Rms(listener.Hear(0.1f)));
        EXPECT_GT(clicks.back(), 1.5f * tune) << what << " is lost under the music";
    }
    // The two clicks come from different components, yet may differ by a twentieth at most.
    EXPECT_NEAR(clicks[0], clicks[1], 0.05f * clicks[0]);

    // Pointers to the two methods let one loop body check both; the call goes through the pool.
    for (const auto& [what, sound] :
         {std::pair{"opening", &BaseManager::PlaneOpen}, {"closing", &BaseManager::PlaneClose}}) {
        EXPECT_TRUE(listener.IsSilent(0.3f));
        (*pool.*sound)();
        EXPECT_GT(Rms(listener.Hear(0.15f)), 1.5f * tune) << "a pop-up's " << what << " is lost under the music";
    }
}

TEST_F(Sound, AClickPlaysItsClipAtThreeTenthsOfFullVolume) {
    SceneObject::Create("Button")->AddComponent<QelButtonBase>()->OnClick();
    std::vector<float> volumes;
    for (const Ref<AudioSource>& source : pool->audioSources)
        if (source->IsPlaying() && source->clip == pool->sfxUI.button)
            volumes.push_back(source->volume);
    // Comparing the whole list also proves that just one source plays the click.
    EXPECT_EQ(volumes, std::vector{0.3f});
}

TEST_F(Sound, TheAimingLessonIsHeardToTurnItsPage) {
    const auto lesson = Instantiate(Resources::LoadTemplate<TutorialAnimController>("Tutorials/Tutorial-Aim"));
    EXPECT_GT(listener.Peak(1), 0.05f) << "the lesson opens unheard";
    // The opening sound must be over, so that what follows can only be the page turning.
    EXPECT_TRUE(listener.IsSilent(0.5f));
    lesson->ChangedTutorial();
    EXPECT_GT(listener.Peak(0.3f), 0.05f);
}

TEST_F(Sound, TheMenuCrossFadesToTheMapInRealTime) {
    music->PlayMenuClip();
    listener.Hear(3);
    // With game time stopped, the fade can only advance in real time.
    Time::SetScale(0);
    music->PlayMapClip();
    listener.Hear(0.5f);
    // Half a second in, the new track has not started: the old one begins to fall before the new
    // one comes in.
    EXPECT_EQ(Track(music->s2), "");

    EXPECT_FALSE(listener.IsSilent(0.4f));
    EXPECT_EQ(Track(music->s1), "Menu");
    EXPECT_EQ(Track(music->s2), "Map");
    // The expected levels come to about 0.21 for the menu and 0.09 for the map, so the old track
    // is still the louder one.
    EXPECT_NEAR(music->s1->Volume(), 0.5f * (1 - 1 / 1.75f), 0.02f);
    EXPECT_NEAR(music->s2->Volume(), 0.5f * (1 - 0.625f) / 2, 0.02f);

    // Asking again for the track that is already coming in must not start the change over; the
    // fade ends as first planned.
    music->PlayMapClip();
    listener.Hear(2);
    EXPECT_EQ(music->s1->Volume(), 0);
    // The old track goes on, silent, until the next change of music plays something else on its channel.
    EXPECT_EQ(Track(music->s1), "Menu");
    EXPECT_EQ(music->s2->Volume(), 0.5f);
}

TEST_F(Sound, MusicSwitchedBackOnRisesFromSilence) {
    music->PlayMenuClip();
    listener.Hear(3);
    setting.musicOn = false;
    music->MusicSettingChanged(false);
    EXPECT_TRUE(listener.IsSilent(0.5f));

    setting.musicOn = true;
    music->MusicSettingChanged(true);
    EXPECT_LT(listener.Peak(Time::STEP), 0.01f) << "the track starts at full volume in mid-sound";
    EXPECT_GT(listener.Peak(1), 0.05f);
    EXPECT_EQ(Track(music->s1), "Menu");
    // Back at the usual music level, after a rise that began near zero.
    EXPECT_EQ(music->s1->Volume(), 0.5f);
}

TEST_F(Sound, NoMusicStartsBetweenMuteAndUnMute) {
    music->PlayMenuClip();
    music->Mute();
    EXPECT_TRUE(listener.IsSilent(1));
    // Neither a request for a track nor a change of the setting may end the mute. The request is
    // kept, and its track is the one that starts on UnMute.
    music->PlayNeverlandClip();
    music->MusicSettingChanged(true);
    EXPECT_TRUE(listener.IsSilent(3));
    music->UnMute();
    EXPECT_EQ(Track(music->s2), "bonusLevel");
    EXPECT_FALSE(listener.IsSilent(1));
}

TEST_F(Sound, AtChristmasMenuAndMapShareOneUnbrokenTrack) {
    SeasonalPackManager::Instance()->season = ThemeCode::Christmas;
    music->PlayMenuClip();
    listener.Hear(3);
    // Both requests lead to the same clip, so there is nothing to fade. One second later the track
    // is still on the first channel at its full level.
    music->PlayMapClip();
    listener.Hear(1);
    EXPECT_EQ(Track(music->s1), "Xmas");
    EXPECT_EQ(music->s1->Volume(), 0.5f);
}

TEST_F(Sound, OnlyAPanelThatStaysIsHeardToOpenAndClose) {
    const auto panel = SceneObject::Create("Panel");
    panel->AddComponent<PlayPlaneSound>();
    // The panel lives for only 0.05 s before it is switched off, which must give neither an
    // opening nor a closing sound.
    listener.Hear(0.05f);
    panel->SetActive(false);
    EXPECT_LT(listener.Peak(0.5f), 1e-4f);

    panel->SetActive(true);
    EXPECT_GT(listener.Peak(0.5f), 0.05f);
    // The opening sound has ended, so the next peak belongs to the closing.
    EXPECT_TRUE(listener.IsSilent(0.2f));
    panel->SetActive(false);
    EXPECT_GT(listener.Peak(0.5f), 0.05f);
}

TEST_F(Sound, PlayAudioOnStartWaitsAndFadesInWhateverTheSetting) {
    setting.soundOn = false;
    const auto object = SceneObject::Create("Jingle");
    // Kept inactive while it is built, so that clip, delay and fade are in place before the player
    // starts.
    object->SetActive(false);
    const auto source = object->AddComponent<AudioSource>();
    source->clip = AudioClip::Find("ui_spin_wheel");
    const auto player = object->AddComponent<PlayAudioOnStart>();
    player->delay = 0.5f;
    player->fadeTime = 1;
    object->SetActive(true);
    EXPECT_TRUE(listener.IsSilent(0.3f));
    // Heard although the sound is off: this object has no QelAudioSource beside its source, and so
    // nothing heeds the setting.
    EXPECT_GT(listener.Peak(0.6f), 0.05f);
    EXPECT_NEAR(source->volume, 0.6f, 0.05f);
}

TEST_F(Sound, AGateBesideTheSourceOfADelayedOrSwitchedSoundHeedsTheSetting) {
    const struct {
        const char* what;
        void (*start)(SceneObject&);
    } cases[] = {
        {"delayed", [](SceneObject& object) { object.AddComponent<PlayAudioOnStart>(); }},
        {"switched",
         [](SceneObject& object) {
             // Begins switched off, so that Toggle(true) is a change.
             object.AddComponent<ToggleAudio>()->initialValue = false;
             object.GetComponent<ToggleAudio>()->Toggle(true);
         }},
    };
    for (const auto& [what, start] : cases) {
        for (const bool on : {false, true}) {
            setting.soundOn = on;
            const auto object = SceneObject::Create(what);
            object->SetActive(false);
            object->AddComponent<AudioSource>()->clip = AudioClip::Find("ui_notification");
            // The gate is added before the object becomes active and before the sound is started.
            object->AddComponent<QelAudioSource>();
            object->SetActive(true);
            start(*object);
            EXPECT_EQ(listener.Peak(0.5f) > 0.05f, on) << what << (on ? ", sound on" : ", sound off");
            // Removed and waited out, so that one case is not heard in the next.
            DestroyNow(object);
            listener.IsSilent(0.5f);
        }
    }
}

TEST_F(Sound, ReadyIsEnglishOnlyAndNoPopIsPitchedDown) {
    // An idle pool hands out its first source first, so this one tells whether the call played
    // anything.
    const AudioSource& first = *pool->audioSources.front();
    TextStrings::Instance()->LanguageCode = "DE";
    level->PlayGameReadySfx();
    EXPECT_FALSE(first.IsPlaying());
    TextStrings::Instance()->LanguageCode = "EN";
    level->PlayGameReadySfx();
    EXPECT_TRUE(first.IsPlaying());

    level->PlayBubblePopByPetBoosterSfx(true, 0.6f, 0.5f);
    // The first source is still busy with the ready call, so the pop takes the second. Both
    // numbers passed are below 1, and the pitch still stays at 1.
    EXPECT_EQ(pool->audioSources[1]->clip.Name(), "bubble_pop_pet");
    EXPECT_EQ(pool->audioSources[1]->pitch, 1);
}

TEST_F(Sound, AWheelIsHeardToBeLetGoAndThenTicksRound) {
    const auto wheel = test::Spawn("AudioSource: {clip: wheel_tick}\nQelAudioSource: {}\n"
                                   "LuckyWheel: {wheelImage: Art}\n/Art: {}")
                           ->GetComponent<LuckyWheel>();
    bool stopped = false;
    wheel->Initialize(3, {}, [] {}, [&](int) { stopped = true; });
    // Discards the starts logged so far, so that the list read later holds only those of the spin.
    Audio::TakeStarts();
    wheel->SpinWithOutTap();
    ASSERT_TRUE(test::RunUntil([&] { return stopped; }, 15));
    std::vector<std::string> heard;
    for (const Audio::Start& start : Audio::TakeStarts())
        heard.push_back(start.clip);
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::ranges::count(heard, "ui_spin_wheel"), 1);
    // Apart from the one launch sound, whatever was started must be a tick; with three or more
    // starts there are at least two.
    EXPECT_EQ(std::ranges::count(heard, "wheel_tick"), std::ssize(heard) - 1);
}

TEST_F(Sound, TheVillagesBuildingsAndItsFuelMeterClickWhenTapped) {
    const auto landmark = Instantiate(Resources::LoadTemplate("Village/Landmark"));
    const Ref<SceneObject> fuel = Instantiate(Resources::LoadTemplate("Village/Page")->FindBelow("Fuel"));
    const struct {
        const char* what;
        Ref<SceneObject> object;
    } cases[] = {
        {"a building", landmark}, {"a building's tap area", landmark->Find("ClickCanvas")}, {"the fuel", fuel}};
    for (const auto& [what, object] : cases) {
        listener.Hear(0.3f);
        // Empties the log just before the tap, so that only this tap's click is counted.
        Audio::TakeStarts();
        object->GetComponent<Button>()->onClick.Raise();
        const std::vector<Audio::Start> heard = Audio::TakeStarts();
        EXPECT_EQ(std::ranges::count(heard, "ui_button", &Audio::Start::clip), 1) << what;
    }
}

TEST_F(Sound, ALostRaidIsMournedWithATuneAndAWonOneCheeredOnce) {
    // Read straight from the template, as only the lengths of its clips matter here.
    const auto raid = Resources::LoadTemplate("Village/Page")->GetComponentInChildren<RaidController>(Search::All);
    // The lose clip plays on a music channel, which loops it until the village's music comes back.
    EXPECT_GT(raid->gameLose.Length(), 10) << raid->gameLose.Name() << " repeats as a jingle";
    EXPECT_LT(raid->gameWin.Length(), 3);
    EXPECT_GT(raid->attackMusic.Length(), 10);
}

} // namespace
} // namespace zorbel
