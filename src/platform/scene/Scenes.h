#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace zorbel {

/// One loaded scene and its root objects.
class Scene final : public Object {
public:
    Scene(std::string name, int index) : name(std::move(name)), index(index) {}

    const std::string name;
    /// Its number in `content/scenes/index.yaml`, or -1.
    const int index;

    std::vector<Ref<SceneObject>> Roots() const { return {roots.begin(), roots.end()}; }

private:
    friend class Lifecycle;
    friend class SceneObject;

    std::vector<SceneObject*> roots;
};

enum class LoadMode { Single, Additive };

/// A load or unload under way. Empty by default. Can be awaited.
class SceneLoad {
public:
    struct State;

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

    explicit operator bool() const { return state != nullptr; }
    bool IsDone() const;
    /// From 0 to 1; it rests at 0.9 while activation is held back.
    float Progress() const;
    /// While false, this load and all that were asked for after it wait.
    void AllowActivation(bool allow) const;
    /// The scene that was loaded, once done.
    Ref<Scene> Result() const;
    /// Runs when done, at once if it already is, unless the owner is gone.
    void OnDone(const Object* owner, Action action) const;
    Wait operator co_await() const;

private:
    std::shared_ptr<State> state;
};

/// Loading and unloading scenes. Requests are carried out in their order, one at the start of each following frame.
namespace Scenes {

/// An unknown scene logs an error and gives a load that is done.
SceneLoad Load(int index, LoadMode mode = LoadMode::Single);
SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single);
SceneLoad Reload();
SceneLoad Unload(Ref<Scene> scene);
/// Unloads every scene inside the call, as a single load does when it runs: for a load asked for while something kept
/// across loads hides the screen, so that the old scenes' objects go in this frame and the next frame only makes the
/// new one's. Until then the active scene is an empty one.
void UnloadAllNow();
/// Loads inside the call. For start-up and tests.
Ref<Scene> LoadNow(int index, LoadMode mode = LoadMode::Single);
Ref<Scene> LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);

bool Exists(std::string_view name);
/// Empty for an unknown index.
std::string NameOf(int index);
bool IsLoading();

/// The scene that takes new root objects: the last one loaded singly, unless another was set. Never empty.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
/// The first loaded scene of that name.
Ref<Scene> Find(std::string_view name);
/// In the order of loading.
std::vector<Ref<Scene>> All();
/// The root objects of all scenes, and those kept across loads.
std::vector<Ref<SceneObject>> AllRoots();
/// Makes the object a root of that scene.
void MoveTo(Ref<SceneObject> object, Ref<Scene> scene);

/// Raised when the scene's objects have been created and enabled, before they start.
extern Event<Ref<Scene>, LoadMode> loaded;
extern Event<std::string> unloaded;
/// With the new active scene.
extern Event<Ref<Scene>> activeChanged;

} // namespace Scenes
} // namespace zorbel
