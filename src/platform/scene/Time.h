#pragma once

#include <cstdint>

/// The frame clocks, in seconds since start. They move only between frames, and by the same step whatever the display
/// does.
namespace zorbel::Time {

inline constexpr int FRAMES_PER_SECOND = 60;
/// The length of a frame, and of a fixed step.
inline constexpr float STEP = 1.f / FRAMES_PER_SECOND;

/// Game time, which follows the time scale.
double Scaled();
/// The time of all frames run, whatever the time scale.
double Unscaled();
/// Runs on while no frames do, as in the background.
double Real();

/// The game time of this frame.
float Delta();
inline float UnscaledDelta() {
    return STEP;
}
std::int64_t FrameCount();

float Scale();
/// Holds from the next frame on.
void SetScale(float scale);

/// For the loop: real time has passed for which no frames will run.
void Skip(double seconds);
/// For the loop: a new frame begins.
void Advance();

} // namespace zorbel::Time
