/*
 * Merges a rig's YAML document with those it extends into one set of bones, skins and clips. Files
 * are read from the oldest ancestor to the heir, so a later one overrides or adds to what is
 * there. Parents are resolved, the two bone orders worked out and names checked only after that,
 * since an heir may supply what an ancestor refers to. Sprites are looked up by prefix, both for
 * these checks and when the rig is posed.
 */
#include "platform/animation/Rig.h"

#include "platform/assets/Resources.h"

#include <algorithm>
#include <numeric>

namespace zorbel {

namespace {

// The rig itself is not counted. The limit also ends a chain of `extends` that leads back to
// itself.
constexpr int MAX_ANCESTORS = 8;

std::optional<Value> LoadFile(const std::string& path) {
    return Resources::LoadDocument("rigs/" + path);
}

/// The file and those that it extends, the oldest first. A parent is looked for beside its heir, then from the top.
std::vector<Value> Lineage(std::string path, Value file) {
    std::vector<Value> files{std::move(file)};
    while (const Value* extends = files.back().Find("extends")) {
        // For the path "boss/ogre", `extends: ogre` would find the same file beside it, so that
        // search is skipped and "rigs/ogre" is loaded. Without a slash `npos + 1` is 0, which
        // gives an empty folder.
        const std::string beside = path.substr(0, path.rfind('/') + 1) + extends->AsText();
        std::optional<Value> parent = beside == path ? std::nullopt : LoadFile(beside);
        path = parent ? beside : extends->AsText();
        if (!parent)
            parent = LoadFile(path);
        if (!parent || files.size() > MAX_ANCESTORS)
            throw DataError(*extends, "cannot extend the rig '" + path + "'");
        // May move the stored files, so `extends` must not be used after this.
        files.push_back(std::move(*parent));
    }
    std::ranges::reverse(files);
    return files;
}

// The key "body/arm/hand" means the bone `hand` under `arm`. A bare name leaves the parent as it
// is, so an heir can alter an inherited bone without moving it; a new bone then hangs from the
// root.
void ReadBone(Rig& rig, const std::string& key, const Value& value) {
    const size_t slash = key.rfind('/');
    const std::string name = key.substr(slash + 1);
    if (rig.BoneIndex(name) < 0)
        rig.bones.emplace_back().name = name;
    Bone& bone = rig.bones[rig.BoneIndex(name)];
    if (slash != std::string::npos) {
        const std::string parents = key.substr(0, slash);
        bone.parentName = parents.substr(parents.rfind('/') + 1);
    }
    // An array is short for the position alone; null sets no field.
    if (value.IsArray()) {
        FromValue(value, bone.at);
    } else if (!value.IsNull()) {
        FieldList fields;
        fields.Add("at, rot, scale, z", bone.at, bone.rot, bone.scale, bone.z);
        bone.look.ListFields(fields);
        fields.Read(value);
    }
}

// A bare value sets one field of a bone's look and leaves those that an ancestor's file has set.
// The key "prefix" is the skin's own, so no bone of that name can be given a look.
void ReadSkin(Skin& skin, const Value& value) {
    for (const auto& [key, item] : detail::MembersOf(value)) {
        if (key == "prefix")
            skin.prefix = item.AsText();
        else if (item.IsObject())
            FromValue(item, skin.looks[key]);
        else if (item.IsBool())
            skin.looks[key].active = item.AsBool();
        else if (item.AsText().starts_with('#'))
            skin.looks[key].color = FromValue<Color>(item);
        else
            skin.looks[key].sprite = item.AsText();
    }
}

// Needs the oldest file first: `scale` and `mix` keep the last value read, and an ancestor's
// "base_" followed by an heir's "ogre_" gives the prefixes "ogre_", "base_". Clips are only
// gathered here, to be read together later.
void ReadFile(Rig& rig, const Value& file, std::vector<Value>& clipLayers) {
    for (const auto& [key, value] : file.AsObject()) {
        if (key == "prefix")
            rig.prefixes.insert(rig.prefixes.begin(), value.AsText());
        else if (key == "scale")
            rig.scale = value.AsFloat();
        else if (key == "mix")
            rig.mix = value.AsFloat();
        else if (key == "animations")
            clipLayers.push_back(value);
        else if (key == "bones")
            for (const auto& [name, bone] : value.AsObject())
                ReadBone(rig, name, bone);
        else if (key == "skins")
            for (const auto& [name, skin] : value.AsObject())
                ReadSkin(rig.skins[name], skin);
        else if (key != "extends")
            throw DataError(value, "a rig has no '" + key + "'");
    }
}

[[noreturn]] void Reject(const Rig& rig, const std::string& problem) {
    throw DataError(rig.path.empty() ? problem : "rigs/" + rig.path + ".yaml: " + problem);
}

const Bone& RequireBone(const Rig& rig, const std::string& name, const std::string& user) {
    const int index = rig.BoneIndex(name);
    if (index < 0)
        Reject(rig, "there is no bone '" + name + "' for '" + user + "'");
    return rig.bones[index];
}

void LinkBones(Rig& rig) {
    const int count = static_cast<int>(rig.bones.size());
    for (int i = 1; i < count; ++i)
        rig.bones[i].parent = rig.BoneIndex(RequireBone(rig, rig.bones[i].parentName, rig.bones[i].name).name);
    rig.poseOrder = {0};
    // The list grows while it is walked, hence an index and not an iterator. A bone is added when
    // its parent's turn comes, which puts parents first.
    for (size_t next = 0; next < rig.poseOrder.size(); ++next)
        for (int i = 1; i < count; ++i)
            if (rig.bones[i].parent == rig.poseOrder[next])
                rig.poseOrder.push_back(i);
    // Bones in a loop are never reached from the root: with `a` under `b` and `b` under `a`, the
    // order holds 1 bone of 3.
    if (rig.poseOrder.size() != rig.bones.size())
        Reject(rig, "a bone is its own ancestor");
    rig.drawOrder.resize(rig.bones.size());
    std::iota(rig.drawOrder.begin(), rig.drawOrder.end(), 0);
    // Bones of equal `z` keep the order in which they were first read: 0, 1, 0 gives the indices
    // 0, 2, 1.
    std::ranges::stable_sort(rig.drawOrder, {}, [&](int i) { return rig.bones[i].z; });
}

// `RigPose` indexes bones by name without a check of its own and relies on this one. The prefixes
// of all skins are pooled, so a sprite passes if any skin supplies it, worn or not.
void CheckNames(const Rig& rig) {
    std::vector<std::string> skinPrefixes;
    for (const auto& [name, skin] : rig.skins)
        if (!skin.prefix.empty())
            skinPrefixes.push_back(skin.prefix);
    const auto checkSprite = [&](const Bone& bone, const std::string& name) {
        if (name != "none" && name != "rest" && !rig.FindSprite(bone, name, skinPrefixes))
            Reject(rig, "there is no sprite '" + name + "' for the bone '" + bone.name + "'");
    };
    for (const Bone& bone : rig.bones)
        checkSprite(bone, bone.look.sprite.value_or("none"));
    for (const auto& [name, skin] : rig.skins)
        for (const auto& [bone, look] : skin.looks)
            checkSprite(RequireBone(rig, bone, name), look.sprite.value_or("none"));
    for (const Clip& clip : rig.clips) {
        for (const Track& track : clip.tracks) {
            const Bone& bone = RequireBone(rig, track.target, clip.name);
            for (const std::string& name : track.spriteNames)
                checkSprite(bone, name);
        }
    }
}

} // namespace

void BoneLook::Overlay(const BoneLook& other) {
    sprite = other.sprite ? other.sprite : sprite;
    color = other.color ? other.color : color;
    alpha = other.alpha ? other.alpha : alpha;
    active = other.active ? other.active : active;
}

std::optional<Rig> Rig::Load(const std::string& path) {
    std::optional<Value> file = LoadFile(path);
    return file ? std::optional(Read(path, std::move(*file))) : std::nullopt;
}

Rig Rig::Read(const std::string& path, Value file) {
    const StrictReading strict;
    Rig rig;
    rig.path = path;
    // Has to precede the files: index 0 is the root for `BoneIndex`, `LinkBones` and any bone
    // without a parent name.
    rig.bones.emplace_back().name = "root";
    rig.skins["default"];
    std::vector<Value> clipLayers;
    for (const Value& each : Lineage(path, std::move(file)))
        ReadFile(rig, each, clipLayers);
    // With an empty prefix `FindSprite` also tries the plain bone name, which an empty sprite name
    // would otherwise never reach.
    if (rig.prefixes.empty())
        rig.prefixes.emplace_back();
    rig.clips = ReadClips(clipLayers);
    LinkBones(rig);
    CheckNames(rig);
    return rig;
}

int Rig::BoneIndex(std::string_view name) const {
    if (name.empty())
        return 0;
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

Sprite Rig::FindSprite(const Bone& bone, const std::string& name, std::vector<std::string> skinPrefixes) const {
    if (name == "none")
        return {};
    // With the skin prefix "gold_", the rig's "ogre_", the bone `hand` and the name `fist`, the
    // order is gold_hand_fist, gold_fist, ogre_hand_fist, ogre_fist, fist. An empty name tries
    // gold_hand, then ogre_hand, and then gives no sprite.
    skinPrefixes.insert(skinPrefixes.end(), prefixes.begin(), prefixes.end());
    for (const std::string& prefix : skinPrefixes) {
        if (Sprite sprite = Sprite::Find(name.empty() ? prefix + bone.name : prefix + bone.name + "_" + name))
            return sprite;
        if (Sprite sprite = name.empty() ? Sprite() : Sprite::Find(prefix + name))
            return sprite;
    }
    return name.empty() ? Sprite() : Sprite::Find(name);
}

} // namespace zorbel
