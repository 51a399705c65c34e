#include "platform/scene/Scenes.h"

#include "platform/assets/Content.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/assets/TemplateSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneRequests.h"

#include <malloc.h>

#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace zorbel {

struct SceneLoad::State {
    std::function<Ref<Scene>()> work;
    bool isAllowed = true, isReady = false, isDone = false;
    Ref<Scene> result;
    Event<> done;
};

namespace {

constexpr float PROGRESS_WHEN_READY = 0.9f;

auto& scenes = *new std::vector<Ref<Scene>>;
auto& requests = *new std::deque<std::shared_ptr<SceneLoad::State>>;
Ref<Scene> activeScene;

const std::map<int, std::string>& NumberedScenes() {
    static const auto names = Resources::LoadRecord<std::map<int, std::string>>("scenes/index");
    static const std::map<int, std::string> NONE;
    return names ? *names : NONE;
}

int IndexOf(std::string_view name) {
    for (const auto& [index, each] : NumberedScenes())
        if (each == name)
            return index;
    return -1;
}

std::string NameOrNumber(int index) {
    const std::string name = Scenes::NameOf(index);
    return name.empty() ? std::to_string(index) : name;
}

SceneLoad Request(std::function<Ref<Scene>()> work) {
    return SceneLoad(requests.emplace_back(std::make_shared<SceneLoad::State>(std::move(work))));
}

/// Whether a scene has been loaded in the place of others, or has replaced them, in this frame.
bool hasChanged = false;

/// A replaced scene leaves much freed memory among what stays, which the allocator keeps from the system unless told,
/// and so does loading the next, which may come a frame later: its description read and expanded, and the builder's
/// work. The next frames make the scene's copies of its pictures, beside whatever the heaps still hold then. Objects
/// deleted in a frame go at its end, just before this.
void HandBackFreedMemory() {
    if (std::exchange(hasChanged, false))
        malloc_trim(0);
}
FrameHook handBack(Phase::Audio, &HandBackFreedMemory);

void UnloadNow(Ref<Scene> scene) {
    if (!scene)
        return;
    const std::string name = scene->name;
    Lifecycle::DestroyScene(*scene);
    std::erase(scenes, scene);
    Scenes::unloaded.Raise(name);
}

/// A scene's description with its templates expanded. The map and its worlds are loaded again on every visit, and
/// expanding their templates cost about as much as building their objects, so each expansion is kept beside the
/// document that it came from and made again only when that document has changed.
std::shared_ptr<const Value> Expanded(const std::string& name, Value document) {
    struct Expansion {
        Value document;
        std::shared_ptr<const Value> result;
    };
    static auto& kept = *new std::map<std::string, Expansion, std::less<>>;
    Expansion& expansion = kept[name];
    if (!expansion.result || !(expansion.document == document)) {
        expansion.result = std::make_shared<const Value>(ExpandTemplate(document));
        expansion.document = std::move(document);
    }
    return expansion.result;
}

} // namespace

bool SceneLoad::IsDone() const {
    return !state || state->isDone;
}
float SceneLoad::Progress() const {
    return IsDone() ? 1 : state->isReady ? PROGRESS_WHEN_READY : 0;
}
Ref<Scene> SceneLoad::Result() const {
    return state ? state->result : nullptr;
}

void SceneLoad::AllowActivation(bool allow) const {
    if (state)
        state->isAllowed = allow;
}

void SceneLoad::OnDone(const Object* owner, Action action) const {
    if (IsDone())
        action();
    else
        state->done.Add(owner, std::move(action));
}

Wait SceneLoad::operator co_await() const {
    return Until([load = *this] { return load.IsDone(); });
}

void SceneRequests::RunNextRequest() {
    if (requests.empty())
        return;
    const auto request = requests.front();
    request->isReady = true;
    if (!request->isAllowed)
        return;
    requests.pop_front();
    Guarded(nullptr, [&] { request->result = request->work(); });
    request->isDone = true;
    request->done.Raise();
}

void SceneRequests::DestroyEverything() {
    requests.clear();
    for (const auto& scene : Scenes::All())
        Lifecycle::DestroyScene(*scene);
    scenes.clear();
    Lifecycle::DestroyScene(Lifecycle::Kept());
}

namespace Scenes {

Event<Ref<Scene>, LoadMode> loaded;
Event<std::string> unloaded;
Event<Ref<Scene>> activeChanged;

SceneLoad Load(int index, LoadMode mode) {
    return Load(NameOrNumber(index), mode);
}

SceneLoad Load(std::string_view name, LoadMode mode) {
    if (Exists(name))
        return Request([name = std::string(name), mode] { return LoadNow(name, mode); });
    Log::Error("There is no scene \"{}\"", name);
    return SceneLoad(std::make_shared<SceneLoad::State>(SceneLoad::State{.isDone = true}));
}

SceneLoad Reload() {
    return Load(Active()->name);
}

SceneLoad Unload(Ref<Scene> scene) {
    return Request([scene] {
        UnloadNow(scene);
        return nullptr;
    });
}

void UnloadAllNow() {
    hasChanged |= !scenes.empty();
    while (!scenes.empty())
        UnloadNow(scenes.back());
}

Ref<Scene> LoadNow(int index, LoadMode mode) {
    return LoadNow(NameOrNumber(index), mode);
}

Ref<Scene> LoadNow(std::string_view name, LoadMode mode) {
    auto document = Resources::LoadDocument(fmt::format("scenes/{}", name));
    if (!document) {
        Log::Error("There is no scene \"{}\"", name);
        return nullptr;
    }
    const std::shared_ptr<const Value> description = Expanded(std::string(name), std::move(*document));

    if (mode == LoadMode::Single)
        UnloadAllNow();
    const Ref<Scene> scene = scenes.emplace_back(new Scene(std::string(name), IndexOf(name)));
    if (mode == LoadMode::Single)
        activeScene = scene;

    TemplateBuilder builder;
    builder.BuildScene(*description, *scene);
    builder.ReadFields();
    Lifecycle::RefreshActivity(Lifecycle::RootsOf(*scene));
    if (mode == LoadMode::Single)
        activeChanged.Raise(scene);
    loaded.Raise(scene, mode);
    hasChanged |= mode == LoadMode::Single;
    return scene;
}

bool Exists(std::string_view name) {
    return Content::Find(fmt::format("scenes/{}.doc", name)).has_value();
}

std::string NameOf(int index) {
    const auto found = NumberedScenes().find(index);
    return found == NumberedScenes().end() ? "" : found->second;
}

bool IsLoading() {
    return !requests.empty();
}

Ref<Scene> Active() {
    if (!activeScene)
        activeScene = scenes.empty() ? scenes.emplace_back(new Scene("Empty", -1)) : scenes.front();
    return activeScene;
}

void SetActive(Ref<Scene> scene) {
    if (scene && std::exchange(activeScene, scene) != scene)
        activeChanged.Raise(scene);
}

Ref<Scene> Find(std::string_view name) {
    const auto found =
        std::ranges::find_if(scenes, [&](const Ref<Scene>& scene) { return scene && scene->name == name; });
    return found == scenes.end() ? nullptr : *found;
}

std::vector<Ref<Scene>> All() {
    return scenes;
}

std::vector<Ref<SceneObject>> AllRoots() {
    std::vector<Ref<SceneObject>> roots = Lifecycle::Kept().Roots();
    for (const auto& scene : scenes)
        if (scene)
            roots.insert(roots.end(), Lifecycle::RootsOf(*scene).begin(), Lifecycle::RootsOf(*scene).end());
    return roots;
}

void MoveTo(Ref<SceneObject> object, Ref<Scene> scene) {
    object->SetParent(nullptr);
    Lifecycle::Move(*object, nullptr, *scene);
}

} // namespace Scenes
} // namespace zorbel
