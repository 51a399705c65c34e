#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Image;
class Label;

/// Counts whole seconds of game time down, with a dial that sweeps once a second, and hides itself at the end.
class CountdownTimer : public Component {
public:
    MaybeRef<Image> fillImage;
    Ref<Label> timeText;
    FIELDS(fillImage, timeText)

    void StartTimer(float seconds, Action callback = {});
    /// Leaves the last number standing, and does not call back.
    void Stop();

private:
    void OnFrame() override;

    float totalTime = 0;
    Action onComplete;
    bool isCountdownActive = false;
    double timeStart = 0;
};

} // namespace zorbel
