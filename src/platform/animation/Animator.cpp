/*
 * Plays clips on an object, one state at a time. Each frame, OnFrame first lets changed parameters
 * choose a clip, then advances the playhead, applies the pose, raises the events that are due and
 * finally moves on to the clip's follow-up. A new state begins in Enter, and entries counts such
 * changes so that RaiseEvents notices when a handler has switched or stopped the animator. The
 * playhead points into clips that a shared controller owns, and playing keeps that controller's
 * data alive.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/ObjectPose.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cstdlib>

namespace zorbel {

COMPONENT(Animator);

namespace {

/// `Open`, `!Open` or `Index=5`.
struct Condition {
    // "!Index=5" splits into negated, the parameter Index and the wanted value 5, and holds for
    // every value but 5. Without "=", as in "Open", the condition holds for any value but 0.
    explicit Condition(const std::string& text) : negated(text.starts_with('!')) {
        const size_t equals = text.find('=');
        parameter = text.substr(0, equals).substr(negated ? 1 : 0);
        if (equals != std::string::npos)
            wanted = std::atoi(text.c_str() + equals + 1);
    }

    bool HoldsFor(int value) const { return (wanted ? value == *wanted : value != 0) != negated; }

    bool negated;
    std::string parameter;
    std::optional<int> wanted;
};

// Names are checked while the controller is read, so a misspelt state or sprite is an error then
// and not when the clip plays. An empty follow-up means there is none.
void CheckNames(const std::vector<Clip>& clips, const Value& at) {
    for (const Clip& clip : clips) {
        std::vector<std::string> states = clip.from;
        states.push_back(clip.then);
        for (const std::string& state : states)
            if (!state.empty() && !FindClip(clips, state))
                throw DataError(at, "there is no clip '" + state + "'");
        for (const Track& track : clip.tracks)
            for (const std::string& sprite : track.spriteNames)
                if (sprite != "none" && sprite != "rest" && !Sprite::Find(sprite))
                    throw DataError(at, "there is no sprite '" + sprite + "'");
    }
}

} // namespace

struct AnimatorController::Data {
    std::vector<Clip> clips;
    /// What they were read from.
    Value written;
};

const std::vector<Clip>& AnimatorController::Clips() const {
    static const std::vector<Clip> none;
    return data ? data->clips : none;
}

AnimatorController Codec<AnimatorController>::Read(const Value& value) {
    AnimatorController controller;
    if (value.IsNull())
        return controller;
    // A style's clips come to every object that uses it, as every bouncing button of a scene, so clips written at one
    // place are read once and shared while any animator holds them.
    static auto& read =
        *new std::map<std::pair<const std::string*, int>, std::weak_ptr<const AnimatorController::Data>>;
    const std::pair place(value.origin.file, value.origin.line);
    // The place alone does not identify the clips, as two values can start on one line, so the
    // value is compared too. For a named animator file that value is the name, not the file's
    // content.
    if (place.first)
        if (auto known = read[place].lock(); known && known->written == value) {
            controller.data = std::move(known);
            return controller;
        }
    const auto written = value.IsText() ? Resources::LoadDocument("animators/" + value.AsText()) : value;
    if (!written)
        throw DataError(value, "there is no animator file '" + value.AsText() + "'");
    const auto data = std::make_shared<AnimatorController::Data>(ReadClips({*written}), value);
    CheckNames(data->clips, value);
    if (place.first)
        read[place] = data;
    controller.data = data;
    return controller;
}

Animator::Animator() : pose(std::make_unique<ObjectPose>()) {}

Animator::~Animator() = default;

void Animator::Play(const std::string& state) {
    if (CurrentState() != state || playhead.finished)
        Restart(state);
}

void Animator::Restart(const std::string& state) {
    if (const Clip* clip = FindClip(clips.Clips(), state))
        Enter(*clip);
    else
        Log::Error("The animator of {} has no state '{}'", Owner().Path(), state);
}

void Animator::SetController(const AnimatorController& controller) {
    clips = controller;
    playhead = {};
    // Stops a RaiseEvents that is under way from going on with the old clip.
    ++entries;
    if (IsActiveAndEnabled())
        EnterStartState();
}

void Animator::SetTrigger(const std::string& name) {
    // A trigger lives until the next FollowParameters, which removes it whether or not a clip has
    // claimed it.
    parameters[name] = {.value = 1, .trigger = true, .changed = true};
    parametersChanged = true;
}

void Animator::ResetTrigger(const std::string& name) {
    parameters.erase(name);
}

void Animator::SetInteger(const std::string& name, int value) {
    // A new name counts as changed even at 0, so setting Open to 0 for the first time can start a
    // clip whose condition is "!Open".
    const auto [entry, isNew] = parameters.try_emplace(name);
    if (!isNew && entry->second.value == value)
        return;
    entry->second = {.value = value, .changed = true};
    parametersChanged = true;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second.value;
}

bool Animator::HasState(std::string_view state) const {
    return FindClip(clips.Clips(), state) != nullptr;
}

std::string Animator::CurrentState() const {
    return playhead.clip ? playhead.clip->name : "";
}

float Animator::StateLength(std::string_view state) const {
    const Clip* clip = FindClip(clips.Clips(), state);
    return clip ? clip->length : 0;
}

float Animator::NormalizedTime() const {
    return playhead.clip && playhead.clip->length > 0 ? playhead.elapsed / playhead.clip->length : 0;
}

std::vector<std::string> Animator::MissingTargets() const {
    std::vector<std::string> missing;
    for (const Clip& clip : clips.Clips())
        for (const Track& track : clip.tracks)
            if (!ObjectPose::FindTarget(Owner(), track.target))
                missing.push_back(track.target);
    return missing;
}

void Animator::OnEnable() {
    // There is still a clip when only the component was disabled, or when a state was entered
    // while the object was inactive; it goes on from where it stands.
    if (playhead.clip)
        ApplyPose();
    else
        EnterStartState();
}

void Animator::OnFrame() {
    if (parametersChanged)
        FollowParameters();
    if (!playhead.clip)
        return;
    playhead.Advance(speed * (realTime ? Time::UnscaledDelta() : Time::Delta()));
    ApplyPose();
    if (RaiseEvents() && playhead.finished && !playhead.clip->then.empty())
        Restart(playhead.clip->then);
}

void Animator::OnDisable() {
    // Switching off the component alone keeps the state and the parameters; a deactivated object
    // loses both and begins again at its start state.
    if (Owner().IsActive())
        return;
    playhead = {};
    parameters.clear();
    ++entries;
}

void Animator::Enter(const Clip& clip) {
    // A clip with a follow-up does not loop, since the follow-up waits for the clip to finish.
    playhead = {.clip = &clip, .loop = clip.loop && clip.then.empty()};
    posedAtEnd = false;
    ++entries;
    pose->Bind(Owner(), clip);
    playing = clips;
    if (IsActiveAndEnabled())
        ApplyPose();
}

void Animator::EnterStartState() {
    if (start.empty() && !clips.Clips().empty())
        Enter(clips.Clips().front());
    else if (!start.empty() && start != "none")
        Restart(start);
}

void Animator::FollowParameters() {
    const Clip* best = nullptr;
    int bestClaim = 0;
    for (const Clip& clip : clips.Clips()) {
        // A tie goes to the clip listed first, because only a larger claim replaces the best.
        if (const int claim = Claim(clip); claim > bestClaim) {
            best = &clip;
            bestClaim = claim;
        }
    }
    const bool triggered = std::erase_if(parameters, [](const auto& entry) { return entry.second.trigger; }) > 0;
    for (auto& entry : parameters)
        entry.second.changed = false;
    parametersChanged = false;
    // A changed integer does not restart the clip that is already running; a trigger set since the
    // last check does, if that clip has the best claim.
    if (best && (triggered || best != playhead.clip || playhead.finished))
        Enter(*best);
}

/// How many conditions the clip has, if they hold and one of them is news; otherwise 0.
int Animator::Claim(const Clip& clip) const {
    if (!clip.from.empty() && std::ranges::count(clip.from, CurrentState()) == 0)
        return 0;
    // A clip without conditions waits for a parameter of its own name. With the conditions "Open"
    // and "Index=5", both must hold and one must be newly set for a claim of 2; with Index at 4
    // the claim is 0.
    const std::vector<std::string> conditions = clip.when.empty() ? std::vector{clip.name} : clip.when;
    bool news = false;
    for (const std::string& text : conditions) {
        const Condition condition(text);
        if (!condition.HoldsFor(GetInteger(condition.parameter)))
            return 0;
        const auto parameter = parameters.find(condition.parameter);
        news |= parameter != parameters.end() && parameter->second.changed;
    }
    return news ? static_cast<int>(conditions.size()) : 0;
}

/// False when a handler has changed the state or stopped the animator.
bool Animator::RaiseEvents() {
    // A handler may enter a state of another controller, which replaces playing; this copy keeps
    // the clip and the event being raised from being freed during the loop.
    const AnimatorController keepAlive = playing;
    const auto interrupted = [this, entry = entries] { return entries != entry || !IsActiveAndEnabled(); };
    while (!interrupted()) {
        if (const ClipEvent* event = playhead.TakeEvent()) {
            if (const auto action = actions.find(event->name); action != actions.end())
                action->second.Raise(event->argument);
            timelineEvent.Raise(event->name, event->argument);
        } else if (playhead.TakeCompletion()) {
            completed.Raise(playhead.clip->name);
        } else {
            return true;
        }
    }
    return false;
}

void Animator::ApplyPose() {
    if (posedAtEnd)
        return;
    const float mix = playhead.clip->mix.value_or(0);
    // With a mix of 0.2, a clip that is 0.05 in is blended at 0.25. A mix of 0 does not reach the
    // division and gives 1.
    const float blend = playhead.elapsed < mix ? playhead.elapsed / mix : 1;
    // Once the end pose is fully applied, later frames skip the work; a clip that finishes during
    // its mix is not marked yet.
    posedAtEnd = playhead.finished && blend == 1;
    pose->Apply(playhead.Progress(), blend);
}

} // namespace zorbel
