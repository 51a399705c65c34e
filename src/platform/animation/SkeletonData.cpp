/*
 * Resolves a path to a rig that its handles share, and answers questions about that rig's clips,
 * skins and bones. On an empty handle the queries give an empty text or list, zero, null or false.
 * The codec takes a rig written in place, or else looks one up by its path.
 */
#include "platform/animation/SkeletonData.h"

#include "platform/animation/Rig.h"

namespace zorbel {

SkeletonData SkeletonData::Find(std::string_view path) {
    // The entries are weak, so a rig goes with its last handle and the next request loads it
    // again. A failed load leaves its entry empty and is retried on the next call.
    static std::map<std::string, std::weak_ptr<Rig>> loaded;
    std::weak_ptr<Rig>& entry = loaded[std::string(path)];
    SkeletonData data;
    data.rig = entry.lock();
    if (!data.rig)
        if (std::optional<Rig> rig = Rig::Load(std::string(path)))
            entry = data.rig = std::make_shared<Rig>(std::move(*rig));
    return data;
}

std::string SkeletonData::Path() const {
    return rig ? rig->path : "";
}

const Clip* SkeletonData::FindAnimation(std::string_view name) const {
    return rig ? FindClip(rig->clips, name) : nullptr;
}

float SkeletonData::Duration(std::string_view name) const {
    const Clip* clip = FindAnimation(name);
    return clip ? clip->length : 0;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    if (rig)
        for (const Clip& clip : rig->clips)
            names.push_back(clip.name);
    return names;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return rig && rig->skins.contains(name);
}

bool SkeletonData::HasBone(std::string_view name) const {
    return rig && rig->BoneIndex(name) >= 0;
}

void SkeletonData::SetSharedSkin(std::string_view name) const {
    // The handle is const but the rig is shared, so the change reaches each handle to it.
    if (rig)
        rig->sharedSkin = name;
}

SkeletonData Codec<SkeletonData>::Read(const Value& value) {
    SkeletonData data;
    if (value.IsObject())
        data.rig = std::make_shared<Rig>(Rig::Read("", value));
    // Empty text gives an empty handle; only a path that finds nothing is an error.
    if (data || value.ToText().empty())
        return data;
    data = SkeletonData::Find(value.AsText());
    if (!data)
        throw DataError(value, "there is no rig '" + value.AsText() + "'");
    return data;
}

Value Codec<SkeletonData>::Write(const SkeletonData& data) {
    return data.Path();
}

} // namespace zorbel
