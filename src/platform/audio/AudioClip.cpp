#include "platform/audio/AudioClip.h"

#include "platform/assets/Content.h"
#include "platform/core/Log.h"

#include <sndfile.hh>

#include <algorithm>
#include <map>
#include <optional>

namespace zorbel {

struct AudioClip::Data {
    std::string name;
    /// Empty for a clip made from samples.
    std::string file;
    StereoSamples samples;
    std::optional<float> length;
};

AudioClip AudioClip::Find(std::string_view name) {
    static std::map<std::string, AudioClip, std::less<>> found;
    if (const auto known = found.find(name); known != found.end())
        return known->second;
    AudioClip clip;
    if (const auto file = Content::Find(std::string(name) + ".ogg")) {
        clip.data = std::make_shared<Data>(Data{.name = std::string(name), .file = file->string()});
        found.emplace(name, clip);
    }
    return clip;
}

AudioClip AudioClip::FromSamples(std::string name, StereoSamples samples) {
    const float length = static_cast<float>(samples.values.size()) / 2 / static_cast<float>(samples.rate);
    AudioClip clip;
    clip.data = std::make_shared<Data>(Data{.name = std::move(name), .samples = std::move(samples), .length = length});
    return clip;
}

std::string AudioClip::Name() const {
    return data ? data->name : "";
}

float AudioClip::Length() const {
    if (!data)
        return 0;
    if (!data->length) {
        const SndfileHandle file(data->file);
        const bool readable = file.error() == SF_ERR_NO_ERROR;
        if (!readable)
            Log::Error("Cannot read the sound {}: {}", data->file, file.strError());
        data->length = readable ? static_cast<float>(file.frames()) / static_cast<float>(file.samplerate()) : 0;
    }
    return *data->length;
}

StereoSamples AudioClip::Decode() const {
    if (!data)
        return {};
    if (data->file.empty())
        return data->samples;

    constexpr sf_count_t BLOCK_FRAMES = 4096;
    SndfileHandle file(data->file);
    if (file.error() != SF_ERR_NO_ERROR)
        return {};
    const int channels = file.channels();
    const auto toShort = [](float value) {
        return static_cast<std::int16_t>(std::clamp(value, -1.f, 1.f) * INT16_MAX);
    };
    StereoSamples samples{file.samplerate()};
    std::vector<float> block(BLOCK_FRAMES * channels);
    for (sf_count_t frames = 0; (frames = file.readf(block.data(), BLOCK_FRAMES)) > 0;) {
        for (sf_count_t frame = 0; frame < frames; ++frame) {
            samples.values.push_back(toShort(block[frame * channels]));
            samples.values.push_back(toShort(block[frame * channels + std::min(channels - 1, 1)]));
        }
    }
    return samples;
}

AudioClip Codec<AudioClip>::Read(const Value& value) {
    if (value.IsNull())
        return {};
    const AudioClip clip = AudioClip::Find(value.AsText());
    if (!clip)
        throw DataError(value, "there is no sound named " + value.AsText());
    return clip;
}

Value Codec<AudioClip>::Write(const AudioClip& clip) {
    return clip ? Value(clip.Name()) : Value();
}

} // namespace zorbel
