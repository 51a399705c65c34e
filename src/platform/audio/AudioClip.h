#pragma once

#include "platform/core/Fields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// Sound in memory: 16-bit samples, left and right interleaved.
struct StereoSamples {
    int rate = 0;
    std::vector<std::int16_t> values;
};

/// A cheap handle to a sound; it may be empty. Two handles to the same name are equal. Nothing is decoded until the
/// clip is heard.
class AudioClip {
public:
    /// The built clip of that name, from whichever bundle holds it. Empty when there is none.
    static AudioClip Find(std::string_view name);
    static AudioClip FromSamples(std::string name, StereoSamples samples);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string Name() const;
    /// In seconds; 0 for an empty or unreadable clip.
    float Length() const;
    /// May be called from any thread.
    StereoSamples Decode() const;

private:
    struct Data;
    std::shared_ptr<Data> data;
};

template <>
struct Codec<AudioClip> {
    static AudioClip Read(const Value& value);
    static Value Write(const AudioClip& clip);
};

} // namespace zorbel
