#pragma once

#include "platform/animation/Rig.h"

#include <map>
#include <string>
#include <vector>

namespace zorbel {

/// The bones of one figure in its skins, as a clip places them at one moment.
class RigPose {
public:
    /// A bone relative to the root.
    struct Placed {
        Mat4 matrix{1};
        Color color;
        bool visible = true;
        Sprite sprite;
    };

    explicit RigPose(const Rig& rig);

    void SetSkins(std::vector<std::string> names);
    const std::vector<std::string>& Skins() const { return skins; }

    /// Keeps the present pose as the one that `Update` blends from.
    void Freeze() { frozen = locals; }
    /// Without a clip, the set-up pose. `blend` runs from 0, the frozen pose, to 1.
    void Update(const Clip* clip, float progress, float blend);
    /// By index into `Rig::bones`.
    const std::vector<Placed>& Bones() const { return placed; }
    /// Every sprite that the figure may show in its skins: each bone's own, and those that the rig's clips give it.
    std::vector<Sprite> SpritesShown() const;

private:
    /// A bone relative to its parent.
    struct Local {
        Vec2 at{0, 0};
        float rot = 0;
        Vec2 scale{1, 1};
        Color color;
        bool active = true;
        std::string_view sprite;
    };

    void Dress();
    void Sample(const Clip& clip, float progress);
    void Place(int index);

    const Rig& rig;
    std::vector<std::string> skins;
    std::vector<std::string> prefixes;
    std::string sharedSkin;
    std::vector<BoneLook> looks;
    std::vector<Local> setUp, locals, frozen;
    std::vector<Placed> placed;
    /// What each sprite name has turned out to mean on each bone.
    std::vector<std::map<std::string, Sprite, std::less<>>> sprites;
    const Clip* boundClip = nullptr;
    std::vector<int> boneOfTrack;
};

} // namespace zorbel
