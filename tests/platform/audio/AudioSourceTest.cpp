/*
 * Checks playback by the samples a Listener receives and by the number of engine frames a source
 * keeps playing. The sources share one synthetic tone of known pitch and peak, so the effect of
 * volume, pitch and mixing can be worked out as numbers. The clip tests need no source: they look
 * sounds up by name and inspect the decoded samples.
 */
#include "platform/audio/AudioSource.h"

#include "support/Listener.h"

#include <gtest/gtest.h>

#include <numbers>

namespace zorbel {
namespace {

/// One second of 441 Hz at half of full scale.
AudioClip Tone() {
    StereoSamples samples{Audio::LOOPBACK_RATE};
    // The sine repeats every 100 samples, and each value goes in twice, once for each channel.
    for (int i = 0; i < samples.rate; ++i)
        samples.values.insert(samples.values.end(), 2,
                              static_cast<std::int16_t>(16384 * std::sin(std::numbers::pi * i / 50)));
    return AudioClip::FromSamples("tone", samples);
}

Ref<AudioSource> MakeSource(const AudioClip& clip) {
    const auto source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    source->clip = clip;
    return source;
}

TEST(AudioSource, VolumeAndPitchAreHeardEvenAtTimeScaleZero) {
    const Listener listener;
    const auto source = MakeSource(Tone());
    Time::SetScale(0);
    // Without looping, the one-second clip would be over before the later measurements, which
    // begin after 1.5 seconds.
    source->loop = true;
    source->Play();
    EXPECT_NEAR(listener.Peak(1.5f), 0.5f, 0.02f);

    source->volume = 0.5f;
    source->pitch = 2;
    listener.Hear(0.1f);
    EXPECT_NEAR(listener.Peak(0.1f), 0.25f, 0.02f);
    const std::vector<float> second = listener.Hear(1);
    int cycles = 0;
    // Counts upward crossings of zero, one per cycle: 441 Hz at pitch 2 gives 882 in a second,
    // give or take a cycle cut at either end.
    for (size_t i = 1; i < second.size(); ++i)
        cycles += second[i - 1] < 0 && second[i] >= 0;
    EXPECT_NEAR(cycles, 882, 2);

    source->Owner().SetActive(false);
    source->Play();
    EXPECT_TRUE(listener.IsSilent(0.2f));
}

TEST(AudioSource, OneShotsOverlapTheClipAndStopWithIt) {
    const Listener listener;
    const auto source = MakeSource(Tone());
    source->volume = 0.5f;
    source->Play();
    source->PlayOneShot(source->clip);
    source->PlayOneShot(source->clip, 0.4f);
    // The three start together, so their peaks add: 0.5 * 0.5 for the clip, the same for the first
    // one-shot and 0.4 of that for the second.
    EXPECT_NEAR(listener.Peak(0.2f), 0.25f + 0.25f + 0.1f, 0.02f);
    source->Stop();
    EXPECT_TRUE(listener.IsSilent(0.2f));
}

TEST(AudioSource, EndsOnTheSameFrameWithAndWithoutAnOutput) {
    for (const auto output : {Audio::Output::Silent, Audio::Output::Loopback}) {
        Audio::Open(output);
        const auto source = MakeSource(Tone());
        // One second of sound at pitch 1.6 lasts 0.625 seconds, which is 37.5 steps of a sixtieth,
        // so it is over on the 38th.
        source->pitch = 1.6f;
        source->Play();
        int frames = 0;
        for (; source->IsPlaying() && frames < 100; ++frames)
            Engine::Step();
        EXPECT_EQ(frames, 38);
    }
}

TEST(AudioClip, AnUnknownNameIsEmptyInCodeAndAnErrorInData) {
    EXPECT_FALSE(AudioClip::Find("no_such_sound"));
    EXPECT_THROW(FromValue<AudioClip>(Value("no_such_sound")), DataError);
    EXPECT_EQ(FromValue<AudioClip>(Value("bubble_pop")), AudioClip::Find("bubble_pop"));
}

TEST(AudioClip, ItsLengthIsThatOfItsSamples) {
    for (const char* name : {"bubble_pop", "boost_rotor", "ui_unlock"}) {
        const AudioClip clip = AudioClip::Find(name);
        const StereoSamples samples = clip.Decode();
        // An empty clip of length zero would pass the comparison below, so the test stops here
        // instead.
        ASSERT_FALSE(samples.values.empty()) << name;
        EXPECT_FLOAT_EQ(clip.Length(), static_cast<float>(samples.values.size() / 2) / static_cast<float>(samples.rate))
            << name;
    }
}

TEST(AudioClip, EveryTrackLoopsWithoutAGapOrAClick) {
    for (const char* name :
         {"Menu", "Map", "Xmas", "InGame_1", "InGame_2", "InGame_3", "InGame_4", "Farm12", "bonusLevel", "Win"}) {
        const AudioClip track = AudioClip::Find(name);
        ASSERT_GE(track.Length(), 30) << name;
        const std::vector<std::int16_t> values = track.Decode().values;
        const auto isQuiet = [](std::int16_t value) { return std::abs(value) < 30; };
        EXPECT_FALSE(std::all_of(values.end() - 2000, values.end(), isQuiet)) << name;
        EXPECT_FALSE(std::all_of(values.begin(), values.begin() + 200, isQuiet)) << name;
        // The step over the seam is of a size with those around it.
        const size_t last = values.size() - 2;
        // The largest change between neighbouring frames, over 32 steps on each side of the seam.
        // Going by twos stays within one channel. If it is 40, a jump of up to 80 over the seam
        // passes.
        int steepest = 0;
        for (size_t i = 0; i < 64; i += 2)
            steepest = std::max(
                {steepest, std::abs(values[i + 2] - values[i]), std::abs(values[last - i] - values[last - i - 2])});
        EXPECT_NEAR(values.front(), values[last], 2 * steepest) << name;
    }
}

} // namespace
} // namespace zorbel
