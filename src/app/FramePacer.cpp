#include "app/FramePacer.h"

#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace zorbel {
namespace {

constexpr double FRAME = 1.0 / Time::FRAMES_PER_SECOND;
// A frame may run this much early, and a second one runs only when wholly due. On a 60 Hz display, jitter would
// otherwise make some refreshes run no frame and others two.
constexpr double LEEWAY = FRAME / 4;

} // namespace

FramePacer::Due FramePacer::Advance(double seconds) {
    owed += seconds;
    if (owed < FRAME - LEEWAY)
        return {};
    const double wanted = std::max(1.0, std::floor(owed / FRAME));
    const double frames = std::min<double>(wanted, MOST_FRAMES_AT_ONCE);
    owed -= wanted * FRAME;
    return {static_cast<int>(frames), (wanted - frames) * FRAME};
}

double FramePacer::SecondsUntilDue() const {
    return std::max(0.0, FRAME - LEEWAY - owed);
}

} // namespace zorbel
