#pragma once

#include "platform/audio/Voice.h"

#include <memory>
#include <vector>

namespace zorbel {

/// Makes voices audible, through a limiter so that no number of them clips.
class Mixer {
public:
    /// None when the output cannot be opened.
    static std::unique_ptr<Mixer> Open(bool loopback);
    virtual ~Mixer() = default;

    /// Starts, adjusts and stops sounds so that exactly these voices are heard.
    virtual void Follow(const std::vector<std::shared_ptr<Voice>>& voices) = 0;
    virtual void SetSuspended(bool suspended) = 0;
    /// Loopback only: appends that many stereo frames of the mix.
    virtual void Render(int frames, std::vector<float>& samples) = 0;
};

} // namespace zorbel
