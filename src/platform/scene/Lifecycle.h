#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace zorbel {

class Scene;

/// Takes objects and components through their lives, and is the only one to call their steps. For the engine only.
class Lifecycle {
public:
    enum class Step { Fixed, Frame, AfterFrame, EndOfFrame };

    // Building. None of this runs a step; `RefreshActivity` brings the finished tree to life.

    /// A new last child of `parent`, or without one a root of `scene`.
    static SceneObject& NewObject(std::string name, SceneObject* parent, Scene& scene, bool activeSelf = true);
    static Component& Adopt(SceneObject& object, std::unique_ptr<Component> component, bool enabled = true);
    /// Without a parent the copy lies on the shelf. Its references still lead to the originals.
    static SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, CopyMap& copies);
    static void Move(SceneObject& object, SceneObject* parent, Scene& scene);

    /// Where templates lie; nothing in it is ever active.
    static Scene& Shelf();
    /// Where the objects lie that are kept across loads.
    static Scene& Kept();
    static std::span<SceneObject* const> RootsOf(const Scene& scene);

    // Living

    /// Brings the trees' activity, and their components, in line with their switches and parents.
    static void RefreshActivity(std::span<SceneObject* const> trees);
    static void RefreshActivity(SceneObject& tree);
    /// Creates, enables or disables one component, as its switch and its object demand.
    static void Refresh(Component& component);
    static void RunStarts();
    static void RunStep(Step step);
    static void MarkUnused(Component& component, Step step);
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    static void NotifyResized(SceneObject& object);
    static void NotifyParentChanged(SceneObject& tree);
    static void NotifyChildrenChanged(SceneObject* object);

    // Dying

    static void DestroyLater(Ref<Object> target, float delay);
    static void DestroyTrees(std::vector<Ref<SceneObject>> trees);
    static void DestroyComponent(Component& component);
    static void DestroyScene(Scene& scene);
    /// Destroys what is due, and frees the memory of all that has been destroyed.
    static void FinishFrame();

    struct StepList;

private:
    static void DropLeavers(StepList& list, int step);
    static void PutInOrder(StepList& list);
    static void UpdateFlags(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void Enlist(Component& component);
    static void Notify(SceneObject& object, void (Component::*notice)());
    static void RunDestroyStep(Component& component);
    static void Bury(SceneObject& tree);
    static void Bury(Component& component);
};

} // namespace zorbel
