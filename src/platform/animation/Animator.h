#pragma once

#include "platform/animation/Clip.h"
#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class ObjectPose;

/// A shared set of animator clips; it may be empty. Written in place, or as the name of a file in content/animators.
class AnimatorController {
public:
    explicit operator bool() const { return data != nullptr; }
    const std::vector<Clip>& Clips() const;

private:
    friend struct Codec<AnimatorController>;
    struct Data;
    std::shared_ptr<const Data> data;
};

template <>
struct Codec<AnimatorController> {
    static AnimatorController Read(const Value& value);
};

/// Plays keyframe clips on its object and that object's descendants, in the world or in UI. Each clip is a state,
/// chosen by name or by parameters. Disabled, it holds its pose; deactivated, it forgets its state and parameters and
/// starts afresh at the next activation.
class Animator : public Component {
public:
    AnimatorController clips;
    /// The state at each activation: the first clip when empty, nothing when "none".
    std::string start;
    float speed = 1;
    bool realTime = false;
    /// What the timeline events of each name do.
    std::map<std::string, ActionList<int>> actions;
    FIELDS(clips, start, speed, realTime, actions)
    ACTIONS(Play, Restart, SetTrigger, SetBool, SetInteger)

    /// The name and integer of each timeline event.
    Event<const std::string&, int> timelineEvent;
    /// The name of a clip, at the end of each of its rounds.
    Event<const std::string&> completed;

    Animator();
    ~Animator() override;

    /// Switches to a state, from its beginning unless it is playing already. An unknown name is logged as an error.
    void Play(const std::string& state);
    /// Always from its beginning.
    void Restart(const std::string& state);
    void SetController(const AnimatorController& controller);

    /// Parameters take effect in the next frame.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { SetInteger(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(const std::string& name, int value);
    int GetInteger(std::string_view name) const;

    bool HasState(std::string_view state) const;
    /// Empty when there is none.
    std::string CurrentState() const;
    /// 0 for an unknown state.
    float StateLength(std::string_view state) const;
    /// The rounds of the current state played so far.
    float NormalizedTime() const;
    /// The targets of its clips that name no object, for checking content.
    std::vector<std::string> MissingTargets() const;

private:
    struct Parameter {
        int value = 0;
        bool trigger = false;
        bool changed = false;
    };

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Enter(const Clip& clip);
    void EnterStartState();
    void FollowParameters();
    int Claim(const Clip& clip) const;
    bool RaiseEvents();
    void ApplyPose();

    std::map<std::string, Parameter, std::less<>> parameters;
    bool parametersChanged = false;
    Playhead playhead;
    /// Keeps the playing clip alive, whatever is done to `clips`.
    AnimatorController playing;
    bool posedAtEnd = false;
    /// Rises at each change of state, so that a handler's change is noticed.
    unsigned entries = 0;
    std::unique_ptr<ObjectPose> pose;
};

} // namespace zorbel
