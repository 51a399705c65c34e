#pragma once

#include <string>
#include <vector>

/// Where the mixed sound goes. The game cannot tell the outputs apart: what is playing, and how far it has come, is
/// counted in frames, never asked of a device.
namespace zorbel::Audio {

constexpr int LOOPBACK_RATE = 44'100;

enum class Output {
    Silent,   ///< Nothing is decoded or mixed. The state before `Open`.
    Device,   ///< The default sound device, or silence when there is none.
    Loopback, ///< Each frame's sound is mixed into memory, for `TakeSamples`.
};

void Open(Output output);
void Close();
/// Holds all sound where it is while the game is in the background.
void SetSuspended(bool suspended);
/// What the loopback output has mixed since the last call, left and right interleaved, full scale at 1.
std::vector<float> TakeSamples();

/// One clip that began to sound.
struct Start {
    std::string clip;
    /// Its volume at the end of the frame it began in; 0 when it ended before that.
    float volume;
};
/// From the first call on, whatever output is open, every clip that is started is kept until the next call, which
/// hands them over in the order they began. For listening to what a screen plays.
std::vector<Start> TakeStarts();

} // namespace zorbel::Audio
