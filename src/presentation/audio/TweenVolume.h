#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class QelAudioSource;

/// Fades an audio source, in real time.
class TweenVolume : public Component {
public:
    /// By default the one on its own object.
    MaybeRef<QelAudioSource> audioSource;
    FIELDS(audioSource)

    void StartTween(float from, float to, float seconds);
    ACTIONS(StartTween)

private:
    void OnCreate() override;
    void OnFrame() override;

    float duration = 0;
    float startVol = 0;
    float endVol = 0;
    double startTime = 0;
    bool isTweeening = false;
};

} // namespace zorbel
