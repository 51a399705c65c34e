#pragma once

#include "platform/tween/Curve.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// One animated quantity. What is written as `pos`, `scale`, `squash` or `color` becomes several tracks.
enum class Channel {
    X,
    Y,
    Rotation,
    RotationY,
    ScaleX,
    ScaleY,
    Red,
    Green,
    Blue,
    Alpha,
    Fill,
    Width,
    Height,
    Active,
    Sprite
};

/// The keys of one channel of one target.
struct Track {
    /// A bone's name, or an object's name or path; empty for the root.
    std::string target;
    Channel channel = Channel::X;
    /// For a sprite track, the values are indices into `spriteNames`.
    Curve curve;
    std::vector<std::string> spriteNames;
    bool stepped = false;
    bool inverted = false;
    int repeats = 1;
    float lag = 0;

    /// `progress` is the share of the clip that has been played.
    float Sample(float progress) const;
};

struct ClipEvent {
    float time = 0;
    std::string name;
    int argument = 0;
};

/// A keyframe animation of an animator or a rig; docs/animation.md describes how it is written.
struct Clip {
    std::string name;
    float length = 1;
    std::optional<float> mix;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;

    /// What only animators use.
    bool loop = false;
    std::string then;
    std::vector<std::string> when;
    std::vector<std::string> from;
};

/// Reads maps of clips by name. Each may alias, extend or replace the clips of the maps before it. Throws `DataError`.
std::vector<Clip> ReadClips(const std::vector<Value>& layers);
const Clip* FindClip(const std::vector<Clip>& clips, std::string_view name);

/// A position in a clip that is being played.
struct Playhead {
    const Clip* clip = nullptr;
    bool loop = false;
    /// Seconds into the present round, and since the start.
    float time = 0;
    float elapsed = 0;
    size_t nextEvent = 0;
    bool finished = false;

    float Progress() const;
    bool HasReached(float moment) const;
    void Advance(float seconds);
    /// The next event that has been passed and not yet taken, or null.
    const ClipEvent* TakeEvent();
    /// True once for each round that has ended. Take the events first.
    bool TakeCompletion();
};

} // namespace zorbel
