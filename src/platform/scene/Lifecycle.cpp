/*
 * Takes components from creation to deletion by way of one set of shared lists. `RefreshActivity`
 * sets the flags of whole trees first, then `Refresh` brings each changed component into line and
 * enlists it, at first for its start and afterwards for the steps of the frame. `RunStarts` and
 * `RunStep` work through those lists. Destruction disables, calls `OnDestroy`, unlinks and
 * retires, but the memory goes only in `FinishFrame`, so code still running inside a dying object
 * keeps its ground until then.
 */
#include "platform/scene/Lifecycle.h"

#include "platform/scene/Guarded.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <deque>

namespace zorbel {
namespace {

// Must equal the number of values in `Lifecycle::Step`: a step's value is the index of its list
// and of its method, and the number of its bit.
constexpr int STEP_COUNT = 4;

// `dueAt` is in scaled time. A null target marks the entry as done, to be swept out at the end of
// `FinishFrame`.
struct Doomed {
    Ref<Object> target;
    double dueAt;
};

} // namespace

/// The components of one step, in order of their types' order and then of enlisting.
struct Lifecycle::StepList {
    std::vector<Ref<Component>> components;
    /// Those from here on were enlisted since the list was last put in order.
    std::size_t sortedCount = 0;
};

namespace {

struct Lists {
    std::vector<Ref<Component>> created, unstarted;
    Lifecycle::StepList steps[STEP_COUNT];
    std::vector<Doomed> doomed;
    std::vector<Object*> buried;
};

// Never freed, so the lists can still be used while static objects are being destroyed at exit.
Lists& lists = *new Lists;

constexpr std::uint8_t BitOf(int step) {
    return 1 << step;
}

/// The ones created meanwhile are left out.
template <class Notice>
void NotifyCreated(Notice notice) {
    // A copy, since a notice may create components, and that can grow or sweep `lists.created`
    // during the walk.
    const auto present = lists.created;
    for (const auto& each : present)
        if (Component* component = each.Get())
            Guarded(component, [&] { notice(*component); });
}

// Puts an object's components ahead of its children's, which makes `DestroyTrees` work from the
// root down.
void CollectComponents(const SceneObject& tree, std::vector<Ref<Component>>& found) {
    found.insert(found.end(), tree.ComponentsView().begin(), tree.ComponentsView().end());
    for (const SceneObject* child : tree.ChildrenView())
        CollectComponents(*child, found);
}

} // namespace

Scene& Lifecycle::Shelf() {
    static Scene& scene = *new Scene("Templates", -1);
    return scene;
}

Scene& Lifecycle::Kept() {
    static Scene& scene = *new Scene("Kept", -1);
    return scene;
}

std::span<SceneObject* const> Lifecycle::RootsOf(const Scene& scene) {
    return scene.roots;
}

SceneObject& Lifecycle::NewObject(std::string name, SceneObject* parent, Scene& scene, bool activeSelf) {
    auto& object = *new SceneObject;
    object.name = std::move(name);
    object.activeSelf = activeSelf;
    object.layer = parent ? parent->layer : Layer::Default;
    Move(object, parent, scene);
    return object;
}

// Changes the links only; activity and notices are left to the caller. The object leaves its old
// siblings before its parent and scene change, as these decide which list `Siblings` gives. Moving
// it to the parent it already has makes it the last child.
void Lifecycle::Move(SceneObject& object, SceneObject* parent, Scene& scene) {
    if (object.parent || object.scene)
        std::erase(object.Siblings(), &object);
    object.parent = parent;
    // Only a root carries its scene, so this field needs no change in the objects below when a
    // tree goes to another scene.
    object.scene = parent ? nullptr : &scene;
    object.Siblings().push_back(&object);
    object.InvalidateMatrix();
}

// The object takes over the component as a raw pointer, which is deleted by way of `Bury` and
// `FinishFrame`. No step runs here, so a component added to an active object still needs a
// `Refresh`.
Component& Lifecycle::Adopt(SceneObject& object, std::unique_ptr<Component> component, bool enabled) {
    const ComponentType* type = ComponentType::Of(*component);
    component->ownerObject = &object;
    component->life.enabled = enabled;
    component->life.order = type ? type->order : 0;
    if (auto* rect = dynamic_cast<RectTransform*>(component.get()))
        object.rect = rect;
    return *object.components.emplace_back(component.release());
}

// Copies an object before its children and notes each pair in `copies`, by which references can
// later be led from the originals to the copies. Given a parent, the shelf passed on here has no
// effect, as `Move` sets a scene for roots only.
SceneObject& Lifecycle::CopyTree(const SceneObject& original, SceneObject* parent, CopyMap& copies) {
    SceneObject& copy = NewObject(original.name, parent, Shelf(), original.activeSelf);
    copies.Add(original, copy);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;

    for (Component* component : original.components) {
        const ComponentType* type = ComponentType::Of(*component);
        if (!type || !type->create)
            throw std::logic_error(original.Path() + " has a component that lacks COMPONENT(), and cannot be copied");
        Component& twin = Adopt(copy, std::unique_ptr<Component>(type->create()), component->life.enabled);
        copies.Add(*component, twin);
        // Both lists describe the same type, so the same index means the same field in each.
        const FieldList from = ComponentType::FieldsOf(*component), to = ComponentType::FieldsOf(twin);
        for (std::size_t i = 0; i < from.All().size(); ++i)
            to.All()[i].type->assign(to.All()[i].address, from.All()[i].address);
    }
    for (const SceneObject* child : original.children)
        CopyTree(*child, &copy, copies);
    return copy;
}

// Stops where an object's activity stays as it was, since its children depend on nothing else
// above them. If A is switched on and its child B is switched off itself, A's components join
// `changed`, B stays inactive and nothing below B is visited. For the same reason a tree newly put
// under an active parent must be passed itself: starting from the parent would not reach it.
void Lifecycle::UpdateFlags(SceneObject& object, std::vector<Ref<Component>>& changed) {
    // A root lives in any scene but the shelf. An object with neither parent nor scene is not
    // live.
    const bool surroundingsLive = object.parent ? object.parent->active : object.scene && object.scene != &Shelf();
    const bool active = object.activeSelf && !object.dying && surroundingsLive;
    if (active == object.active)
        return;
    object.active = active;
    changed.insert(changed.end(), object.components.begin(), object.components.end());
    for (SceneObject* child : object.children)
        UpdateFlags(*child, changed);
}

void Lifecycle::RefreshActivity(SceneObject& tree) {
    RefreshActivity(std::array{&tree});
}

// All flags are set before any component is told, so a callback sees the final activity of all
// these trees and not a state halfway.
void Lifecycle::RefreshActivity(std::span<SceneObject* const> trees) {
    // What changed goes into a list kept for each depth of the calls that an enabling may make in turn, rather than a
    // new one grown each time: a chain makes dozens of trees active in a frame.
    static auto& kept = *new std::deque<std::vector<Ref<Component>>>;
    static std::size_t depth = 0;
    // A deque does not move its elements when it grows at the end, so the outer calls' `changed`
    // stays valid when a nested call adds a level.
    if (kept.size() == depth)
        kept.emplace_back();
    std::vector<Ref<Component>>& changed = kept[depth];
    // Gives the level back on every way out, exceptions included. Clearing the list keeps its
    // capacity for the next call.
    struct Leaving {
        std::vector<Ref<Component>>& changed;
        ~Leaving() {
            changed.clear();
            --depth;
        }
    } leaving{changed};
    ++depth;
    for (SceneObject* tree : trees)
        UpdateFlags(*tree, changed);
    // Follows the references unchecked, which holds because no callback has run since they were
    // collected. The loop below has to check each, as one component's callback may destroy
    // another.
    const auto orderOf = [](const Ref<Component>& component) { return component->life.order; };
    if (!std::ranges::is_sorted(changed, {}, orderOf))
        std::ranges::stable_sort(changed, {}, orderOf);
    for (const auto& each : changed)
        if (Component* component = each.Get())
            Refresh(*component);
}

// Compares what the component should be with what it is, and runs what lies between. Each flag is
// set before its callback, so a nested call for the same component does not repeat it. `isLive` is
// asked anew after `OnCreate`: if that switches its own object off, `OnEnable` does not follow.
void Lifecycle::Refresh(Component& component) {
    auto& life = component.life;
    const auto isLive = [&] { return component.ownerObject->active && !life.dying; };

    if (isLive() && !life.created) {
        life.created = true;
        // The gone are swept out only when the list is full, which spreads the cost over many
        // creations. At a capacity of 64, 40 survivors raise it to 128, while 20 leave it as it is
        // with 44 places free.
        if (lists.created.size() == lists.created.capacity()) {
            std::erase_if(lists.created, [](const auto& each) { return !each; });
            // Where few have gone, the list is given room, or the next few creations would walk it all again.
            if (lists.created.size() > lists.created.capacity() / 2)
                lists.created.reserve(2 * lists.created.capacity());
        }
        lists.created.push_back(component);
        Guarded(&component, [&] { component.OnCreate(); });
    }
    // Routines end when the object turns inactive or the component dies. Switching off the
    // component alone leaves them running.
    if (!isLive() && std::exchange(life.hasRoutines, false))
        Scheduler::StopRoutinesOf(component);

    const bool shouldRun = isLive() && life.enabled;
    if (shouldRun == life.running)
        return;
    life.running = shouldRun;
    if (shouldRun)
        Enlist(component);
    Guarded(&component, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

// A component that has not started waits in `unstarted` alone; `RunStarts` sets `started` and
// calls this again to enter it for the steps. The bits in `listedSteps` keep one that is switched
// off and on between two runs of a step from being listed twice.
void Lifecycle::Enlist(Component& component) {
    auto& life = component.life;
    if (!life.started) {
        lists.unstarted.push_back(component);
        return;
    }
    for (int step = 0; step < STEP_COUNT; ++step) {
        if ((life.listedSteps | life.unusedSteps) & BitOf(step))
            continue;
        life.listedSteps |= BitOf(step);
        lists.steps[step].components.push_back(component);
    }
}

// Repeats until nothing is waiting, so components enabled by an `OnStart` start in the same call,
// though after the whole current batch, whatever their order.
void Lifecycle::RunStarts() {
    while (!lists.unstarted.empty()) {
        auto batch = std::exchange(lists.unstarted, {});
        std::erase_if(batch, [](const auto& each) { return !each; });
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->life.order; });
        for (const auto& each : batch) {
            Component* component = each.Get();
            // One switched off and on before its start is in the batch twice, and the second entry
            // finds `started` set. One that is disabled now keeps `started` unset, and is listed
            // again when it is next enabled.
            if (!component || !component->life.running || std::exchange(component->life.started, true))
                continue;
            Enlist(*component);
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

/// Takes off the list those that have gone, been disabled or turned out not to use the step, keeping the order.
void Lifecycle::DropLeavers(StepList& list, int step) {
    auto& components = list.components;
    // `sortedKept` counts the survivors of the sorted part. With five entries, three of them
    // sorted, and the second gone, four are kept and `sortedCount` becomes 2.
    std::size_t kept = 0, sortedKept = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Ref<Component>& each = components[i];
        // The bit goes along with the entry, so that `Enlist` can add the component again later.
        if (each && (!each->life.running || each->life.unusedSteps & BitOf(step)))
            each->life.listedSteps &= ~BitOf(step);
        if (!each || !(each->life.listedSteps & BitOf(step)))
            continue;
        components[kept++] = each;
        if (i < list.sortedCount)
            sortedKept = kept;
    }
    components.resize(kept);
    list.sortedCount = sortedKept;
}

/// Puts those enlisted since the last time where a stable sort of the whole list by order would, by sorting only them
/// and merging: a burst enlists a few components into a list of a thousand in many frames.
void Lifecycle::PutInOrder(StepList& list) {
    // Follows references unchecked, so `DropLeavers` must have removed the dead ones first.
    const auto byOrder = [](const Ref<Component>& a, const Ref<Component>& b) { return a->life.order < b->life.order; };
    auto& components = list.components;
    // Among equals the newcomers come last. Orders 0, 0, 5 followed by newcomers 5, 0 become 0, 0,
    // 0, 5, 5, with the new 0 third and the new 5 at the end.
    const auto newcomers = components.begin() + static_cast<std::ptrdiff_t>(list.sortedCount);
    std::stable_sort(newcomers, components.end(), byOrder);
    // Mostly they are of the same order as the last, and are in place already.
    if (newcomers != components.begin() && newcomers != components.end() && byOrder(*newcomers, *(newcomers - 1)))
        std::inplace_merge(components.begin(), newcomers, components.end(), byOrder);
    list.sortedCount = components.size();
}

void Lifecycle::RunStep(Step step) {
    static constexpr void (Component::* METHODS[STEP_COUNT])() = {&Component::OnFixedStep, &Component::OnFrame,
                                                                  &Component::OnAfterFrame, &Component::OnEndOfFrame};
    const int index = static_cast<int>(step);
    StepList& list = lists.steps[index];
    DropLeavers(list, index);
    PutInOrder(list);

    // By index and with a fixed count, since a callback may enlist others and make the list grow;
    // those wait for the next run. Each is checked just before its call, as an earlier one may
    // have destroyed or disabled it.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i)
        if (Component* component = list.components[i].Get(); component && component->life.running)
            Guarded(component, [&] { (component->*METHODS[index])(); });
}

void Lifecycle::MarkUnused(Component& component, Step step) {
    component.life.unusedSteps |= BitOf(static_cast<int>(step));
}

void Lifecycle::NotifyPause(bool paused) {
    NotifyCreated([&](Component& component) { component.OnPause(paused); });
}

void Lifecycle::NotifyFocus(bool focused) {
    NotifyCreated([&](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::NotifyQuit() {
    NotifyCreated([](Component& component) { component.OnQuit(); });
}

void Lifecycle::Notify(SceneObject& object, void (Component::*notice)()) {
    for (std::size_t i = 0; i < object.components.size(); ++i)
        if (Component* component = object.components[i]; component->life.running)
            Guarded(component, [&] { (component->*notice)(); });
}

void Lifecycle::NotifyResized(SceneObject& object) {
    Notify(object, &Component::OnRectResized);
}

void Lifecycle::NotifyParentChanged(SceneObject& tree) {
    if (!tree.active)
        return;
    Notify(tree, &Component::OnParentChanged);
    for (std::size_t i = 0; i < tree.children.size(); ++i)
        NotifyParentChanged(*tree.children[i]);
}

void Lifecycle::NotifyChildrenChanged(SceneObject* object) {
    if (object)
        Notify(*object, &Component::OnChildrenChanged);
}

void Lifecycle::DestroyLater(Ref<Object> target, float delay) {
    lists.doomed.push_back({target, Time::Scaled() + delay});
}

// Setting `dying` first makes a nested destruction return at once, and makes `Refresh` disable the
// component and stop its routines. One whose object was never active was not created, and gets no
// `OnDestroy`.
void Lifecycle::RunDestroyStep(Component& component) {
    if (std::exchange(component.life.dying, true))
        return;
    Refresh(component);
    if (component.life.created)
        Guarded(&component, [&] { component.OnDestroy(); });
}

// Everything is disabled before anything is destroyed, and every reference holds until the last step has run.
void Lifecycle::DestroyTrees(std::vector<Ref<SceneObject>> trees) {
    // Setting the flag while filtering drops trees named twice, and those that a call further up
    // is already destroying.
    std::erase_if(trees, [](const Ref<SceneObject>& tree) { return !tree || std::exchange(tree->dying, true); });
    for (const auto& tree : trees)
        if (tree)
            RefreshActivity(*tree);

    std::vector<Ref<Component>> components;
    for (const auto& tree : trees)
        if (tree)
            CollectComponents(*tree, components);
    // A tree that destroys itself while it is being deactivated has components that are not disabled yet.
    for (const auto& component : components)
        if (component)
            Refresh(*component);
    for (const auto& component : components)
        if (component)
            RunDestroyStep(*component);

    for (const auto& each : trees) {
        // Null if an earlier tree contained this one, as burying that retired everything below it.
        // Otherwise it would be queued for deletion twice.
        if (SceneObject* tree = each.Get()) {
            std::erase(tree->Siblings(), tree);
            Bury(*tree);
            tree->scene = nullptr;
            NotifyChildrenChanged(std::exchange(tree->parent, nullptr));
        }
    }
}

void Lifecycle::DestroyComponent(Component& component) {
    if (component.life.dying)
        return;
    RunDestroyStep(component);
    // The callbacks may have destroyed the whole object, and this component was then buried with
    // it.
    if (!component.InstanceId().IsAlive())
        return;
    SceneObject& object = *component.ownerObject;
    std::erase(object.components, &component);
    if (object.rect == &component)
        object.rect = nullptr;
    Bury(component);
}

// Roots already dying do not count: a call further up is destroying them, and waiting for them
// here would never end.
void Lifecycle::DestroyScene(Scene& scene) {
    // The dying may leave new objects behind.
    while (std::ranges::any_of(scene.roots, [](const SceneObject* root) { return !root->dying; }))
        DestroyTrees(scene.Roots());
    // `Kept` hands out the same scene for good, so it is emptied but not deleted.
    if (&scene == &Kept())
        return;
    scene.Retire();
    lists.buried.push_back(&scene);
}

void Lifecycle::Bury(SceneObject& tree) {
    for (Component* component : tree.components)
        Bury(*component);
    for (SceneObject* child : tree.children)
        Bury(*child);
    tree.Retire();
    lists.buried.push_back(&tree);
}

void Lifecycle::Bury(Component& component) {
    // A component added while its tree was being destroyed may not have passed through
    // `RunDestroyStep`, so the flag is set here too.
    component.life.dying = true;
    component.Retire();
    lists.buried.push_back(&component);
}

void Lifecycle::FinishFrame() {
    // By index: what the dying destroy in turn goes in the same frame.
    for (std::size_t i = 0; i < lists.doomed.size(); ++i)
        if (Time::Scaled() + Scheduler::TIME_TOLERANCE >= lists.doomed[i].dueAt)
            DestroyNow(std::exchange(lists.doomed[i].target, nullptr));
    std::erase_if(lists.doomed, [](const Doomed& doomed) { return !doomed.target; });

    // The list is taken over first, so whatever a destructor buries is freed in the next frame.
    for (Object* object : std::exchange(lists.buried, {}))
        delete object;
}

} // namespace zorbel
