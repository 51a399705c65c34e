#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace zorbel {

constexpr int SAMPLE_RATE = 44'100;

/// The number of frames in a stretch of time.
size_t FramesIn(double seconds);

/// A sound in memory, its channels interleaved, and the steps that turn a raw render into a finished clip.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    static Samples Read(const std::filesystem::path& file);
    void WriteOgg(const std::filesystem::path& file) const;

    size_t Frames() const { return values.size() / channels; }
    Samples Mono() const;
    float Peak() const;
    /// The RMS level of the loudest stretch of that length.
    float Loudness(size_t windowFrames) const;

    void Scale(float gain);
    /// Mixes in a sound of as many channels, growing as needed.
    void Add(const Samples& other, size_t atFrame, float gain);
    /// Cuts to a loop of that length. What rings on past the end is mixed into the start, as it would be heard.
    void WrapAround(size_t frames);
    /// Drops the inaudible end and fades what is left to zero.
    void TrimEnd();
    /// Ducks the peaks above the ceiling smoothly, treating the sound as a loop.
    void Limit(float ceiling);
};

} // namespace zorbel
