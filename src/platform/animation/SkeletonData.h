#pragma once

#include "platform/core/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

struct Clip;
struct Rig;

/// A cheap handle to a rig of content/rigs with its skins and animations; it may be empty, and then has none of them.
/// A rig stays loaded while a handle to it exists.
class SkeletonData {
public:
    /// `path` is relative to content/rigs, without the extension. Empty when there is no such rig.
    static SkeletonData Find(std::string_view path);

    explicit operator bool() const { return rig != nullptr; }
    bool operator==(const SkeletonData&) const = default;

    std::string Path() const;
    /// Null when there is no animation of exactly that name.
    const Clip* FindAnimation(std::string_view name) const;
    bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }
    /// In seconds; 0 for an unknown animation.
    float Duration(std::string_view name) const;
    std::vector<std::string> AnimationNames() const;
    /// Every rig has the skin "default".
    bool HasSkin(std::string_view name) const;
    bool HasBone(std::string_view name) const;

    /// Dresses every skeleton of this data in a skin, beneath its own skins; empty takes it off. For seasonal looks.
    void SetSharedSkin(std::string_view name) const;

    /// Only for a handle that is not empty.
    const Rig& GetRig() const { return *rig; }

private:
    friend struct Codec<SkeletonData>;

    std::shared_ptr<Rig> rig;
};

/// Written as its path; a small rig may be written in place.
template <>
struct Codec<SkeletonData> {
    static SkeletonData Read(const Value& value);
    static Value Write(const SkeletonData& data);
};

} // namespace zorbel
