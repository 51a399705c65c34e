#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Label;

/// A frame-rate label for any screen: twice a second it shows the pictures per second, red below 10, yellow below 30
/// and green above. It counts in real time, so a stopped game still shows how fast it draws.
class FPSDisplay : public Component {
public:
    float updateInterval = 0.5f;
    FIELDS(updateInterval)

    static std::string RateText(float fps);
    static Color RateColour(float fps);
    /// Pictures over the real seconds that they took; 0 when no time has passed.
    static float Rate(long pictures, float seconds);

private:
    void OnStart() override;
    void OnFrame() override;

    /// Real seconds of this interval, and the pictures shown in it.
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    long picturesAtStart = 0;
    MaybeRef<Label> uitext;
};

} // namespace zorbel
