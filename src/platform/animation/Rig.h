#pragma once

#include "platform/animation/Clip.h"
#include "platform/render/Sprite.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// What a bone shows; what is not set is left to whatever lies beneath.
struct BoneLook {
    std::optional<std::string> sprite;
    std::optional<Color> color;
    std::optional<float> alpha;
    std::optional<bool> active;
    FIELDS(sprite, color, alpha, active)

    void Overlay(const BoneLook& other);
};

struct Bone {
    std::string name;
    std::string parentName;
    /// An index into `Rig::bones`; -1 for the root.
    int parent = -1;
    Vec2 at{0, 0};
    float rot = 0;
    Vec2 scale{1, 1};
    float z = 0;
    BoneLook look;
};

struct Skin {
    std::string prefix;
    std::map<std::string, BoneLook> looks;
};

/// A rig file with everything that it inherits; docs/animation.md describes how it is written.
struct Rig {
    /// None if there is no such file. Throws `DataError` for one that names an unknown bone, clip or sprite.
    static std::optional<Rig> Load(const std::string& path);
    static Rig Read(const std::string& path, Value file);

    /// -1 for an unknown name. The empty name is the root.
    int BoneIndex(std::string_view name) const;
    /// The sprite that `name` means on a bone, trying the skins' prefixes before the rig's. With an empty name, the
    /// sprite called after the bone.
    Sprite FindSprite(const Bone& bone, const std::string& name, std::vector<std::string> skinPrefixes) const;

    std::string path;
    /// The root is the first.
    std::vector<Bone> bones;
    /// Indices of the bones: parents before children, and back to front.
    std::vector<int> poseOrder, drawOrder;
    /// Its own first, then the inherited ones.
    std::vector<std::string> prefixes;
    std::map<std::string, Skin, std::less<>> skins;
    std::vector<Clip> clips;
    float scale = 1;
    float mix = 0.12f;
    std::string sharedSkin;
};

} // namespace zorbel
