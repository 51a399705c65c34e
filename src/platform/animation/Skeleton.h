#pragma once

#include "platform/animation/SkeletonData.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class DrawList;

/// An animated figure, in the world or in UI: a rig, its skins and one track of animations. It gives its object a
/// `SkeletonRenderer` or, under a canvas, a `SkeletonGraphic`, unless it has one. Time and events run every frame; the
/// pose is worked out only when it is drawn or a bone is asked for.
class Skeleton : public Component {
public:
    /// These four are read by `Initialize`, which runs by itself when the object is created.
    SkeletonData data;
    /// The initial skin; several are joined with "+".
    std::string skin;
    /// The initial animation.
    std::string animation;
    bool loop = true;

    /// The figure's own pace, on top of `TimeScale`.
    float speed = 1;
    bool realTime = false;
    /// Mirrors the figure about its root when negative.
    float scaleX = 1;
    Color color{1, 1, 1, 1};
    Material material;
    FIELDS(data, skin, animation, loop, speed, realTime, scaleX, color, material)

    /// The name of the animation, at the end of every loop; not raised for one that is interrupted. Handlers may set
    /// the next animation.
    Event<const std::string&> completed;
    /// The name of each event on the animation's timeline.
    Event<const std::string&> eventFired;

    Skeleton();
    ~Skeleton() override;

    /// Builds the skeleton from `data` unless it is built. With `rebuild` it always starts afresh: initial skin and
    /// animation, time scale 1, and no handlers on the two events.
    void Initialize(bool rebuild = false);
    /// Sets `data` and rebuilds.
    void SetData(const SkeletonData& newData);
    /// Whether it is built and so has an animation state.
    bool HasState() const { return state != nullptr; }

    /// Plays from the start and drops the queue. An unknown name is logged as an error and changes nothing.
    void SetAnimation(std::string_view name, bool looping);
    /// Plays after the last queued animation ends (or ends its present loop), or with a `delay` above 0, that long
    /// after it began.
    void AddAnimation(std::string_view name, bool looping, float delay = 0);
    /// Stops, and returns to the set-up pose.
    void ClearAnimation();
    /// Empty when there is none. An animation that has ended stays current.
    std::string CurrentAnimation() const;
    bool HasAnimation(std::string_view name) const { return data.HasAnimation(name); }
    float Duration(std::string_view name) const { return data.Duration(name); }
    /// The speed of the animation state, whatever it plays.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }
    /// Moves time on by hand.
    void Advance(float seconds);

    /// Shows at once. An unknown skin is logged as an error and left out.
    void SetSkin(std::string_view name);
    /// A combined skin: later ones lie over earlier ones. Empty names are skipped.
    void SetSkins(const std::vector<std::string>& names);
    std::vector<std::string> Skins() const;

    /// From a bone's coordinates (art units) to the world's; none for an unknown bone.
    std::optional<Mat4> BoneMatrix(std::string_view bone);
    /// Around the present pose, in art units from the root.
    Rect PoseBounds();
    /// Around the set-up pose and every pose of the animation that it plays, sampled over one round of it: the room
    /// that the figure takes as it moves. The present pose is left as it is.
    Rect MotionBounds() const;
    /// `matrix` leads from art units to the world.
    void Draw(DrawList& list, const Mat4& matrix, Color tint);
    /// Every sprite that it may show in its skins, in any of its rig's animations; that of a template, which is not
    /// built, too: what a figure made from it comes to draw.
    std::vector<Sprite> SpritesShown() const;

private:
    struct State;

    void OnCreate() override;
    void OnEnable() override;
    void OnParentChanged() override;
    void OnFrame() override;
    const Clip* Require(std::string_view name);
    void Begin(const Clip& clip, bool looping);
    bool RaiseEvents();
    void UpdatePose();

    std::unique_ptr<State> state;
    float timeScale = 1;
    /// Rises at each change of animation, so that a handler's change is noticed.
    unsigned changes = 0;
};

} // namespace zorbel
