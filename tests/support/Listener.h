#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorbel {

/// Runs frames and hears what they mix.
class Listener {
public:
    Listener() { Audio::Open(Audio::Output::Loopback); }

    /// The left channel.
    std::vector<float> Hear(float seconds) const {
        for (long frame = std::lround(seconds * Time::FRAMES_PER_SECOND); frame > 0; --frame)
            Engine::Step();
        const std::vector<float> stereo = Audio::TakeSamples();
        std::vector<float> left;
        for (size_t i = 0; i < stereo.size(); i += 2)
            left.push_back(stereo[i]);
        return left;
    }

    float Peak(float seconds) const {
        float peak = 0;
        for (float sample : Hear(seconds))
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    /// What was sounding is given a moment to die away first.
    bool IsSilent(float seconds) const {
        Hear(0.1f);
        return Peak(seconds) < 1e-4f;
    }
};

} // namespace zorbel
