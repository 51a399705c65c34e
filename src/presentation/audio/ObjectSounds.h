#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

#include <optional>

// Small components with which a template gives an object a sound.

namespace zorbel {

class AudioSource;

/// The click of a plain button: wire `PlaySound` to its click list.
class ClickSound : public Component {
public:
    void PlaySound();
    ACTIONS(PlaySound)
};

/// The open and close sounds of a pop-up panel. A panel that is shown only for an instant makes neither.
class PlayPlaneSound : public Component {
public:
    bool canPlayOpen = false;
    bool canPlayClose = false;
    FIELDS(canPlayOpen, canPlayClose)

    void PlayPlaneOpen();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<int> tweenId;
};

/// Plays a clip through the sound pool each time its object is activated.
class AudioOnEnable : public Component {
public:
    zorbel::AudioClip AudioClip;
    float Volume = 1;
    FIELDS(AudioClip, Volume)

private:
    void OnEnable() override;
};

/// Only marks its object.
class AutoAudio : public Component {};

/// Plays its object's own source a while after each activation. It heeds the player's settings only through a
/// `QelAudioSource` beside that source.
class PlayAudioOnStart : public Component {
public:
    float delay = 0;
    /// Whether the delay runs in real time.
    bool useEstimatedTime = true;
    /// 0 for no fade-in.
    float fadeTime = 0;
    MaybeRef<AudioSource> source;
    FIELDS(delay, useEstimatedTime, fadeTime, source)

    void Play();
    void Play(const AudioClip& clip);
    void FadeVol();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FindSource();
    void PlayNow();
};

/// Switches its object's own source on and off, and starts it when switched on. It heeds the player's settings only
/// through a `QelAudioSource` beside the source.
class ToggleAudio : public Component {
public:
    bool initialValue = true;
    FIELDS(initialValue)

    void Toggle(bool value);
    ACTIONS(Toggle)

private:
    void OnCreate() override;

    Ref<AudioSource> myAudio;
};

} // namespace zorbel
