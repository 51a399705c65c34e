#pragma once

#include "platform/core/Math.h"

namespace zorbel {

/// How much of a duration lies between two times, from 0 to exactly 1. A duration of 0 is over at once.
inline float Progress(double startTime, double now, float duration) {
    return now - startTime < duration ? static_cast<float>(now - startTime) / duration : 1;
}

} // namespace zorbel
