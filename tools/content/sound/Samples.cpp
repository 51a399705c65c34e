/*
 * Holds a sound as interleaved floats and reshapes it in memory, between reading a file and
 * writing one. RenderEffect and RenderMusic first settle the length and then the level, which they
 * work out from Peak and Loudness. Lengths come in as frames and are multiplied by the channels
 * before values are indexed, so that the channels stay aligned.
 */
#include "Samples.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zorbel {

size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

// The sample rate is not looked at, so the file has to be at SAMPLE_RATE, as PlayScore has it
// rendered.
Samples Samples::Read(const std::filesystem::path& file) {
    SndfileHandle in(file.string());
    if (in.error() != SF_ERR_NO_ERROR)
        throw std::runtime_error("cannot read " + file.string() + ": " + in.strError());
    Samples samples{in.channels(), std::vector<float>(in.frames() * in.channels())};
    in.readf(samples.values.data(), in.frames());
    return samples;
}

void Samples::WriteOgg(const std::filesystem::path& file) const {
    // The Vorbis encoder keeps each block on the stack, so it is fed in small ones.
    constexpr size_t BLOCK_FRAMES = 4096;
    SndfileHandle out(file.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, channels, SAMPLE_RATE);
    double quality = 0.5;
    out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (size_t frame = 0; frame < Frames(); frame += BLOCK_FRAMES) {
        const auto count = static_cast<sf_count_t>(std::min(BLOCK_FRAMES, Frames() - frame));
        if (out.writef(&values[frame * channels], count) != count)
            throw std::runtime_error("cannot write " + file.string() + ": " + out.strError());
    }
}

Samples Samples::Mono() const {
    Samples mono{1, std::vector<float>(Frames())};
    for (size_t i = 0; i < values.size(); ++i)
        mono.values[i / channels] += values[i] / static_cast<float>(channels);
    return mono;
}

float Samples::Peak() const {
    float peak = 0;
    for (float value : values)
        peak = std::max(peak, std::abs(value));
    return peak;
}

// Slides a sum of squares along, adding the newest value and dropping the one a window before it.
// A sound shorter than the window is still divided by the whole of it, as if silence followed. The
// window must not be zero.
float Samples::Loudness(size_t windowFrames) const {
    const size_t window = windowFrames * channels;
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        energy += values[i] * values[i];
        if (i >= window)
            energy -= values[i - window] * values[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Samples::Scale(float gain) {
    for (float& value : values)
        value *= gain;
}

void Samples::Add(const Samples& other, size_t atFrame, float gain) {
    const size_t start = atFrame * channels;
    values.resize(std::max(values.size(), start + other.values.size()));
    for (size_t i = 0; i < other.values.size(); ++i)
        values[start + i] += other.values[i] * gain;
}

void Samples::WrapAround(size_t frames) {
    const size_t length = frames * channels;
    // A long tail goes round more than once: with a length of 100, value 250 lands on 50. If the
    // sound is shorter than the loop, the resize fills it up with silence.
    for (size_t i = length; i < values.size(); ++i)
        values[i % length] += values[i];
    values.resize(length);
}

void Samples::TrimEnd() {
    constexpr float AUDIBLE_SHARE = 0.008f;
    const float floor = Peak() * AUDIBLE_SHARE;
    size_t end = values.size();
    while (end > 0 && std::abs(values[end - 1]) <= floor)
        --end;
    values.resize(end - end % channels);
    // Of 800 values the last 100 fade, the final one to exactly 0, so that the cut makes no click.
    const size_t fade = values.size() / 8;
    for (size_t i = 0; i < fade; ++i)
        values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// Finds for each frame the gain that its loudest channel needs, then slopes the gains around it.
// The passes only lower gains, so the ceiling still holds, and the channels share one gain, which
// keeps their balance.
void Samples::Limit(float ceiling) {
    constexpr float ATTACK_PER_FRAME = 1 / (0.005f * SAMPLE_RATE);
    constexpr float RELEASE_PER_FRAME = 1 / (0.2f * SAMPLE_RATE);
    const size_t frames = Frames();
    std::vector<float> gains(frames, 1);
    for (size_t i = 0; i < values.size(); ++i)
        gains[i / channels] = std::min(gains[i / channels], ceiling / std::max(std::abs(values[i]), ceiling));
    // Twice round, so that the ramps carry over the seam.
    for (size_t i = 1; i < 2 * frames; ++i)
        gains[i % frames] = std::min(gains[i % frames], gains[(i - 1) % frames] + RELEASE_PER_FRAME);
    // Runs backwards so that the gain is already down when a peak arrives: a fall from 1 to 0.5
    // starts about 110 frames before it.
    for (size_t i = 2 * frames - 1; i > 0; --i)
        gains[(i - 1) % frames] = std::min(gains[(i - 1) % frames], gains[i % frames] + ATTACK_PER_FRAME);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] *= gains[i / channels];
}

} // namespace zorbel
