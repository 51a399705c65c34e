#include "platform/audio/AudioClip.h"

#include "platform/assets/Content.h"
#include "platform/core/Log.h"

#include <sndfile.hh>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

namespace zorbel {
namespace {

/// The bytes of an Ogg page's header.
constexpr std::size_t PAGE_HEADER = 27;
/// In the header's flags: the last page of the stream.
constexpr int END_OF_STREAM = 4;
/// A page is at most this long, so the last one starts within this many bytes of the end.
constexpr std::streamoff LONGEST_PAGE = 65'307;

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// The length of an Ogg Vorbis file in seconds, from its first page and its last alone: opening it to decode would set
/// up the whole decoder, which takes milliseconds. None if it is not such a file.
std::optional<float> VorbisLength(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string head(PAGE_HEADER + 255 + 16, '\0');
    if (!file.read(head.data(), static_cast<std::streamsize>(head.size())) || !head.starts_with("OggS"))
        return std::nullopt;
    // The identification header: a 1, "vorbis", the version, the channels and then the rate.
    const std::size_t packet = PAGE_HEADER + static_cast<unsigned char>(head[PAGE_HEADER - 1]);
    if (head.compare(packet, 7, "\x01vorbis") != 0)
        return std::nullopt;
    const auto rate = LittleEndian(std::string_view(head).substr(packet + 12, 4));

    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    const std::streamoff from = std::max<std::streamoff>(0, size - LONGEST_PAGE);
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    file.seekg(from);
    if (rate == 0 || !file.read(tail.data(), static_cast<std::streamsize>(tail.size())))
        return std::nullopt;
    // Its granule position is the number of frames. The sound itself may hold the page's mark by chance.
    for (std::size_t last = tail.rfind("OggS"); last != std::string::npos && last > 0;
         last = tail.rfind("OggS", last - 1))
        if (last + PAGE_HEADER <= tail.size() && tail[last + 4] == 0 && (tail[last + 5] & END_OF_STREAM) != 0)
            return static_cast<float>(LittleEndian(std::string_view(tail).substr(last + 6, 8))) /
                   static_cast<float>(rate);
    return std::nullopt;
}

} // namespace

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
    if (!data->length)
        data->length = VorbisLength(data->file);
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
