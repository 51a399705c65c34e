/*
 * Plays a rig's clips on a scene object and draws the result. Each frame moves the playhead,
 * raises the events it has passed and may start the next queued clip; the pose itself is computed
 * on demand, for drawing, bounds or a bone's matrix. Every new clip starts through one method,
 * which freezes the pose on show so that the next can fade in from it. Handlers may change or
 * rebuild the skeleton in the middle of a step, so a counter of changes tells the running code
 * when to stop.
 */
#include "platform/animation/Skeleton.h"

#include "platform/animation/RigPose.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/animation/View.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/DrawList.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/tween/Appearance.h"

#include <deque>
#include <limits>

namespace zorbel {

COMPONENT(Skeleton);

namespace {

/// Beyond this many art units from its root, no figure is expected to reach.
constexpr float REACH = 2400;

// Scales the first two columns only, so the scaling comes before the matrix and its translation
// stays.
Mat4 Scaled(Mat4 matrix, Vec2 by) {
    matrix[0] *= by.x;
    matrix[1] *= by.y;
    return matrix;
}

} // namespace

struct Skeleton::State {
    struct Queued {
        const Clip* clip;
        bool loop;
        // Seconds since the clip before it began, not since it was queued; 0 or less waits for the
        // end of a round.
        float delay;
    };

    explicit State(const SkeletonData& data) : data(data), pose(data.GetRig()) {}

    // A copy: a change to the component's public `data` does not reach what is playing until
    // `Initialize` rebuilds.
    SkeletonData data;
    RigPose pose;
    Playhead playhead;
    std::deque<Queued> queue;
    // Length in seconds of the fade into the present clip; 0 for none.
    float mix = 0;
};

Skeleton::Skeleton() = default;

Skeleton::~Skeleton() = default;

void Skeleton::Initialize(bool rebuild) {
    if (state && !rebuild)
        return;
    // Handlers added before the first build are kept, as there is no state yet.
    if (state) {
        completed.Clear();
        eventFired.Clear();
        timeScale = 1;
    }
    ++changes;
    state = data ? std::make_unique<State>(data) : nullptr;
    if (!state)
        return;
    // `SetSkins` calls `Initialize` again, which returns at once only because `state` is already
    // set.
    SetSkins(Strings::Split(skin, '+'));
    // Data that code has swapped in need not have the template's animation.
    if (const Clip* clip = data.FindAnimation(animation))
        Begin(*clip, loop);
}

void Skeleton::SetData(const SkeletonData& newData) {
    data = newData;
    Initialize(true);
}

void Skeleton::SetAnimation(std::string_view name, bool looping) {
    if (const Clip* clip = Require(name)) {
        state->queue.clear();
        Begin(*clip, looping);
    }
}

void Skeleton::AddAnimation(std::string_view name, bool looping, float delay) {
    const Clip* clip = Require(name);
    // A clip that has ended still counts as current, so the new one is queued and starts at the
    // next `Advance`. With no clip at all it starts now, whatever the delay.
    if (clip && state->playhead.clip)
        state->queue.push_back({clip, looping, delay});
    else if (clip)
        Begin(*clip, looping);
}

void Skeleton::ClearAnimation() {
    if (!state)
        return;
    ++changes;
    state->queue.clear();
    state->playhead = {};
    // With no fade left, the set-up pose shows at once, and the next clip does not fade in either.
    state->mix = 0;
}

std::string Skeleton::CurrentAnimation() const {
    return state && state->playhead.clip ? state->playhead.clip->name : "";
}

void Skeleton::Advance(float seconds) {
    if (!state || !state->playhead.clip)
        return;
    Playhead& playhead = state->playhead;
    playhead.Advance(seconds);
    // Noted before `RaiseEvents`, which takes events and completions from the same playhead.
    const bool endsRound = playhead.finished || playhead.HasReached(playhead.clip->length);
    // The events come first in this test so that they are raised with an empty queue too. After a
    // false result `playhead` may refer to a state that is gone and must not be touched.
    if (!RaiseEvents() || state->queue.empty())
        return;
    const State::Queued next = state->queue.front();
    // A delay of 0.5 starts the next clip at the first step with 0.5 seconds or more elapsed, even
    // in mid-round. It begins with a fresh playhead; time beyond the delay is not carried over.
    if (next.delay > 0 ? playhead.elapsed >= next.delay : endsRound) {
        state->queue.pop_front();
        Begin(*next.clip, next.loop);
    }
}

void Skeleton::SetSkin(std::string_view name) {
    // Taken as a single name; unlike the `skin` field it is not split at "+".
    SetSkins({std::string(name)});
}

void Skeleton::SetSkins(const std::vector<std::string>& names) {
    Initialize();
    if (!state)
        return;
    std::vector<std::string> known;
    for (const std::string& name : names) {
        if (state->data.HasSkin(name))
            known.push_back(name);
        else if (!name.empty())
            Log::Error("The rig {} has no skin '{}'", state->data.Path(), name);
    }
    state->pose.SetSkins(std::move(known));
}

std::vector<Sprite> Skeleton::SpritesShown() const {
    if (state)
        return state->pose.SpritesShown();
    if (!data)
        return {};
    // A template has no state and this method may not build one, so a temporary pose wears the
    // initial skins. Unknown ones are dropped without a log entry.
    RigPose pose(data.GetRig());
    std::vector<std::string> worn;
    for (std::string& name : Strings::Split(skin, '+'))
        if (data.HasSkin(name))
            worn.push_back(std::move(name));
    pose.SetSkins(std::move(worn));
    return pose.SpritesShown();
}

std::vector<std::string> Skeleton::Skins() const {
    return state ? state->pose.Skins() : std::vector<std::string>();
}

std::optional<Mat4> Skeleton::BoneMatrix(std::string_view bone) {
    const int index = state ? state->data.GetRig().BoneIndex(bone) : -1;
    if (index < 0)
        return std::nullopt;
    UpdatePose();
    const float unit = Appearance::ArtUnitWithin(Owner());
    // Read from the right: bone to root in art units, then mirroring and the size of an art unit,
    // then the object's place in the world.
    return Scaled(Owner().WorldMatrix(), {unit * scaleX, unit}) * state->pose.Bones()[index].matrix;
}

namespace {

/// Around the bones of a pose, or of no size when none shows.
Rect BoundsOf(const RigPose& pose, Rect around = {}) {
    // Starting from reversed extremes, the first corner sets both ends. If no bone shows, `min`
    // stays above `max` and the result is an empty rectangle.
    Vec2 min = around.width > 0 ? around.Min() : Vec2(std::numeric_limits<float>::max());
    Vec2 max = around.width > 0 ? around.Max() : -Vec2(std::numeric_limits<float>::max());
    for (const RigPose::Placed& bone : pose.Bones()) {
        if (!bone.visible || !bone.sprite)
            continue;
        // A sprite of 100 by 200 with its pivot at (0.5, 0) spans -50 to 50 across and 0 to 200
        // upwards before the bone's matrix.
        for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            const Vec2 point(bone.matrix * Vec4((corner - bone.sprite.Pivot()) * bone.sprite.Size(), 0, 1));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return min.x <= max.x ? Rect::FromCorners(min, max) : Rect{};
}

} // namespace

Rect Skeleton::PoseBounds() {
    if (!state)
        return {};
    UpdatePose();
    return BoundsOf(state->pose);
}

Rect Skeleton::MotionBounds() const {
    if (!state || !state->playhead.clip)
        return {};
    constexpr int SAMPLES = 30;
    // Sampling works on a copy so that the present pose stays. Its sprite names still point into
    // the original's looks, so it must not outlive them.
    RigPose pose = state->pose;
    // The set-up pose too, from which the animation blends in as it begins.
    pose.Update(nullptr, 0, 1);
    Rect bounds = BoundsOf(pose);
    // Takes 31 poses, from 0/30 to 30/30, so both ends are included; a peak between two samples
    // can be missed.
    for (int sample = 0; sample <= SAMPLES; ++sample) {
        pose.Update(state->playhead.clip, static_cast<float>(sample) / SAMPLES, 1);
        bounds = BoundsOf(pose, bounds);
    }
    return bounds;
}

void Skeleton::Draw(DrawList& list, const Mat4& matrix, Color tint) {
    // Tested before the pose is worked out, so a figure out of view costs no posing.
    if (!state || !list.IsVisible({-REACH, -REACH, 2 * REACH, 2 * REACH}, matrix))
        return;
    UpdatePose();
    const Mat4 root = Scaled(matrix, {scaleX, 1});
    for (int index : state->data.GetRig().drawOrder) {
        const RigPose::Placed& bone = state->pose.Bones()[index];
        if (bone.visible && bone.sprite)
            list.AddSprite(bone.sprite, Scaled(root * bone.matrix, Vec2(ART_UNITS_PER_WORLD_UNIT)),
                           bone.color * color * tint, material);
    }
}

void Skeleton::OnCreate() {
    Initialize();
}

void Skeleton::OnEnable() {
    FitView<SkeletonRenderer, SkeletonGraphic>(Owner());
}

// A new parent may bring the figure under a canvas or out of one, which decides between the two
// views.
void Skeleton::OnParentChanged() {
    FitView<SkeletonRenderer, SkeletonGraphic>(Owner());
}

void Skeleton::OnFrame() {
    // The factors multiply: a speed of 2 at a time scale of 0.5 runs at the normal pace.
    Advance(speed * timeScale * (realTime ? Time::UnscaledDelta() : Time::Delta()));
}

// A result other than null also means that `state` exists, which the callers rely on.
const Clip* Skeleton::Require(std::string_view name) {
    Initialize();
    const Clip* clip = state ? state->data.FindAnimation(name) : nullptr;
    if (!clip)
        Log::Error("The skeleton of {} has no animation '{}'", Owner().Path(), name);
    return clip;
}

void Skeleton::Begin(const Clip& clip, bool looping) {
    // A pose that has not been on show is nothing to fade from.
    if (state->playhead.elapsed > 0) {
        // Must run while the playhead and `mix` are still the old ones. A clip cut off during its
        // own fade is thus frozen as the blend then on show.
        UpdatePose();
        state->pose.Freeze();
    }
    // If A is playing and B and then C are set in the same frame, B has no time elapsed but a fade
    // pending, so C fades in from the frozen pose of A.
    const bool fades = state->playhead.elapsed > 0 || state->mix > 0;
    // A fade never outlasts its clip: a mix of 0.12 on a clip of 0.1 seconds becomes 0.1.
    state->mix = fades ? std::min(clip.mix.value_or(state->data.GetRig().mix), clip.length) : 0;
    state->playhead = {.clip = &clip, .loop = looping};
    ++changes;
}

/// False when a handler has changed the animation or destroyed the skeleton.
bool Skeleton::RaiseEvents() {
    // Handlers receive names by reference from the clip and may replace `state` meanwhile; this
    // copy of the data outlasts the calls.
    const SkeletonData keepAlive = state->data;
    const unsigned before = changes;
    // Raises one event per turn and tests again before the playhead is used. Events that are due
    // go out before a completion.
    while (changes == before && InstanceId().IsAlive()) {
        if (const ClipEvent* event = state->playhead.TakeEvent())
            eventFired.Raise(event->name);
        else if (state->playhead.TakeCompletion())
            completed.Raise(state->playhead.clip->name);
        else
            return true;
    }
    return false;
}

void Skeleton::UpdatePose() {
    const Playhead& playhead = state->playhead;
    // With 0.03 seconds elapsed of a 0.12 fade the blend is 0.25. A `mix` of 0 never gets to the
    // division.
    state->pose.Update(playhead.clip, playhead.Progress(),
                       playhead.elapsed < state->mix ? playhead.elapsed / state->mix : 1);
}

} // namespace zorbel
