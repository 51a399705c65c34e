#include "platform/scene/Time.h"

#include <algorithm>
#include <atomic>

namespace zorbel::Time {
namespace {

// The date clock reads real time from any thread.
std::atomic<std::int64_t> frames = 0;
std::atomic<double> skipped = 0;

/// Game time in frames, which keeps it exact at time scale 1.
double scaledFrames = 0;
float scale = 1;
float delta = STEP;

} // namespace

double Scaled() {
    return scaledFrames / FRAMES_PER_SECOND;
}
double Unscaled() {
    return static_cast<double>(frames) / FRAMES_PER_SECOND;
}
double Real() {
    return Unscaled() + skipped;
}
float Delta() {
    return delta;
}
std::int64_t FrameCount() {
    return frames;
}
float Scale() {
    return scale;
}
void SetScale(float value) {
    scale = std::max(value, 0.f);
}
void Skip(double seconds) {
    skipped = skipped + seconds;
}

void Advance() {
    ++frames;
    scaledFrames += scale;
    delta = STEP * scale;
}

} // namespace zorbel::Time
