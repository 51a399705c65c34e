#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>

namespace zorbel {

/// One playing of a clip. It sounds until it ends or its last owner lets go of it, and moves on with the frames in
/// real time, whatever the time scale.
struct Voice {
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    /// Seconds into the clip.
    double position = 0;
    bool ended = false;

    /// The voice is first heard at the end of this frame, with the settings it has by then.
    static std::shared_ptr<Voice> Start(const AudioClip& clip);
};

} // namespace zorbel
