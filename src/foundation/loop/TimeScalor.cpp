/*
 * Keeps earlier scales on a stack: from a scale of 2, two stops push 2 and 0, and two starts bring
 * back 0, then 2.
 */
#include "foundation/loop/TimeScalor.h"

namespace zorbel {

COMPONENT(TimeScalor);

void TimeScalor::StopTime() {
    prevTime.push_back(Time::Scale());
    SetTimeScale(0);
}

void TimeScalor::StartTime() {
    SetTimeScale(prevTime.empty() ? 1 : prevTime.back());
    if (!prevTime.empty())
        prevTime.pop_back();
}

void TimeScalor::SetTimeScale(float scale) {
    CurrentTimeScale = scale;
    Time::SetScale(scale);
}

} // namespace zorbel
