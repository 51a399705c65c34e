/*
 * Works out where each bone of a rig stands and what it shows. Dressing lays the worn skins over
 * the bones' own looks to make a set-up pose; an update copies that pose, applies the clip's
 * tracks, blends with the frozen pose and places the bones from the root outwards. Sprite names
 * are held as views into the looks and the clips, so the rig has to outlive the pose, and new
 * looks call for a new set-up pose.
 */
#include "platform/animation/RigPose.h"

namespace zorbel {

RigPose::RigPose(const Rig& rig) : rig(rig), placed(rig.bones.size()) {
    Dress();
}

void RigPose::SetSkins(std::vector<std::string> names) {
    skins = std::move(names);
    Dress();
}

void RigPose::Update(const Clip* clip, float progress, float blend) {
    // The shared skin belongs to the rig and can change without a call to this pose, so it is
    // compared at each update.
    if (sharedSkin != rig.sharedSkin)
        Dress();
    // Tracks add to or multiply what they find, so each update has to start from the set-up pose
    // again.
    locals = setUp;
    if (clip)
        Sample(*clip, progress);
    for (int index : rig.poseOrder) {
        // Sprite and `active` do not blend but switch at once. The sprite names in `frozen` must
        // not be read here: they may point into looks that `Dress` has since replaced.
        if (blend < 1 && !frozen.empty()) {
            Local& local = locals[index];
            const Local& before = frozen[index];
            local.at = Lerp(before.at, local.at, blend);
            // Adds the share of the turn back to the frozen angle that is still left: at a blend
            // of 0.25, three quarters of it.
            local.rot += DeltaAngle(local.rot, before.rot) * (1 - blend);
            local.scale = Lerp(before.scale, local.scale, blend);
            local.color = Lerp(before.color, local.color, blend);
        }
        Place(index);
    }
}

void RigPose::Dress() {
    sharedSkin = rig.sharedSkin;
    std::vector<std::string> worn{"default", sharedSkin};
    // "default" already lies at the bottom; worn again, it would cover the shared skin.
    for (const std::string& name : skins)
        if (name != "default")
            worn.push_back(name);

    prefixes.clear();
    looks.clear();
    for (const Bone& bone : rig.bones)
        looks.push_back(bone.look);
    for (const std::string& name : worn) {
        const auto skin = rig.skins.find(name);
        if (skin == rig.skins.end())
            continue;
        // The skin worn last has its prefix tried first, just as its looks lie on top.
        if (!skin->second.prefix.empty())
            prefixes.insert(prefixes.begin(), skin->second.prefix);
        for (const auto& [bone, look] : skin->second.looks)
            looks[rig.BoneIndex(bone)].Overlay(look);
    }

    setUp.clear();
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        const Bone& bone = rig.bones[i];
        const BoneLook& look = looks[i];
        const Color color = look.color.value_or(Color::White());
        // An `alpha` that is set beats the one within the color, even if the color comes from a
        // skin further up. The sprite name is a view into `looks`, which must not change from here
        // on without a new `setUp`.
        setUp.push_back({bone.at, bone.rot, bone.scale, color.WithAlpha(look.alpha.value_or(color.a)),
                         look.active.value_or(true), look.sprite ? std::string_view(*look.sprite) : ""});
    }
    // Reaches the other bones through their parents' matrices, their offsets included; the root's
    // own offset is not scaled.
    setUp.front().scale *= rig.scale;
    // The prefixes may have changed, and with them what each name means.
    sprites.assign(rig.bones.size(), {});
}

std::vector<Sprite> RigPose::SpritesShown() const {
    std::vector<Sprite> shown;
    const auto add = [&](const Bone& bone, std::string_view name) {
        if (Sprite sprite = rig.FindSprite(bone, std::string(name), prefixes))
            shown.push_back(std::move(sprite));
    };
    for (std::size_t i = 0; i < rig.bones.size(); ++i)
        add(rig.bones[i], setUp[i].sprite);
    for (const Clip& clip : rig.clips)
        for (const Track& track : clip.tracks)
            if (const int bone = rig.BoneIndex(track.target); bone >= 0)
                for (const std::string& name : track.spriteNames)
                    if (name != "rest")
                        add(rig.bones[static_cast<std::size_t>(bone)], name);
    return shown;
}

void RigPose::Sample(const Clip& clip, float progress) {
    // Bones are looked up once per clip, which is told by its address; its tracks must not change
    // while it is bound.
    if (boundClip != &clip) {
        boundClip = &clip;
        boneOfTrack.clear();
        for (const Track& track : clip.tracks)
            boneOfTrack.push_back(rig.BoneIndex(track.target));
    }
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const Track& track = clip.tracks[i];
        Local& local = locals[boneOfTrack[i]];
        const float value = track.Sample(progress);
        // Movement is added to the set-up pose, scale multiplies it, and colors and `active`
        // replace it: an x of 10 with a track at 5 gives 15, a scale of 2 with a track at 0.5
        // gives 1.
        switch (track.channel) {
        case Channel::X: local.at.x += value; break;
        case Channel::Y: local.at.y += value; break;
        case Channel::Rotation: local.rot += value; break;
        // A turn about the upright axis shows as a change of width: 60 degrees halves it, 90
        // leaves none, 180 mirrors it.
        case Channel::RotationY: local.scale.x *= std::cos(value * DEG_TO_RAD); break;
        case Channel::ScaleX: local.scale.x *= value; break;
        case Channel::ScaleY: local.scale.y *= value; break;
        case Channel::Red: local.color.r = value; break;
        case Channel::Green: local.color.g = value; break;
        case Channel::Blue: local.color.b = value; break;
        case Channel::Alpha: local.color.a = value; break;
        case Channel::Active: local.active = value != 0; break;
        // The value is an index cut to a whole number, so 1.9 picks the name at 1. "rest" keeps
        // the set-up sprite.
        case Channel::Sprite:
            if (const std::string& name = track.spriteNames[static_cast<size_t>(value)]; name != "rest")
                local.sprite = name;
            break;
        default: break;
        }
    }
}

// The parent must have been placed already in this update. A point is scaled, then turned, then
// moved, and a hidden parent hides everything below it.
void RigPose::Place(int index) {
    static const Placed origin;
    const Bone& bone = rig.bones[index];
    const Local& local = locals[index];
    const Placed& parent = bone.parent < 0 ? origin : placed[bone.parent];
    const float sine = std::sin(local.rot * DEG_TO_RAD), cosine = std::cos(local.rot * DEG_TO_RAD);
    const Mat4 matrix(Vec4(cosine, sine, 0, 0) * local.scale.x, Vec4(-sine, cosine, 0, 0) * local.scale.y,
                      Vec4(0, 0, 1, 0), Vec4(local.at, 0, 1));

    // A name without a sprite is stored too, so that a failed search is not repeated every frame.
    auto sprite = sprites[index].find(local.sprite);
    if (sprite == sprites[index].end())
        sprite = sprites[index].emplace(local.sprite, rig.FindSprite(bone, std::string(local.sprite), prefixes)).first;
    placed[index] = {parent.matrix * matrix, parent.color * local.color, parent.visible && local.active,
                     sprite->second};
}

} // namespace zorbel
