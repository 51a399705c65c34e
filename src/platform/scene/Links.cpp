/*
 * Finds the objects and components that data names, searching outward from the object that the
 * current `LinkScope` has set. Each scope puts the previous one back when it ends, so scopes must
 * end in the reverse order of their making. `FindObject` and `FindComponent` throw a `DataError`
 * when nothing fits, while `FindNearest` returns null.
 */
#include "platform/scene/Links.h"

#include "platform/assets/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scenes.h"

namespace zorbel {
namespace {

SceneObject* scope = nullptr;

SceneObject& Scope() {
    if (!scope)
        throw DataError("only a template can name an object");
    return *scope;
}

void* MatchOn(const SceneObject& object, SceneObject::Cast cast) {
    for (Component* component : object.ComponentsView())
        if (void* match = cast(component))
            return match;
    return nullptr;
}

// Goes through the trees level by level, the queue growing as it is read. A skipped object is left
// out with everything below it.
template <class Accept>
SceneObject* ShallowestIn(std::vector<SceneObject*> queue, const SceneObject* skipped, Accept accept) {
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object == skipped)
            continue;
        if (accept(*object))
            return object;
        queue.insert(queue.end(), object->ChildrenView().begin(), object->ChildrenView().end());
    }
    return nullptr;
}

// Searches the scope's own tree, then its parent's without the part just searched, and so on
// upward. For a button in a panel, that is the button's tree, then the rest of the panel's. The
// scene's other roots come last, and a template does not look beyond its own.
template <class Accept>
SceneObject* Nearest(Accept accept) {
    const SceneObject* searched = nullptr;
    for (SceneObject* from = &Scope(); from; searched = from, from = from->Parent().Get())
        if (SceneObject* found = ShallowestIn({from}, searched, accept))
            return found;
    if (Scope().IsTemplate())
        return nullptr;
    const auto roots = Lifecycle::RootsOf(*Scope().GetScene());
    return ShallowestIn({roots.begin(), roots.end()}, searched, accept);
}

/// Without a cast, any object of the name will do.
SceneObject& Resolve(const Value& name, SceneObject::Cast cast) {
    const std::string text = name.ToText();
    const auto fits = [&](const SceneObject& object) { return !cast || MatchOn(object, cast); };
    SceneObject* found = nullptr;
    if (text == ".")
        found = &Scope();
    else if (text == "..")
        found = Scope().Parent().Get();
    else if (text.starts_with('@'))
        found = Resources::LoadTemplate(text.substr(1)).Get();
    else
        found = Nearest([&](const SceneObject& object) { return object.PathEndsWith(text) && fits(object); });

    // Checked again because ".", ".." and "@" names are found without regard to the component
    // needed.
    if (!found || !fits(*found))
        throw DataError(name, "there is no \"" + text + "\"" + (cast ? " with the component that this needs" : ""));
    return *found;
}

} // namespace

Object* CopyMap::CopyOf(ObjectId original) const {
    // The map knows only slots, so an original that has gone is refused before the lookup.
    const auto found = original.IsAlive() ? copies.find(original.slot) : copies.end();
    return found == copies.end() ? nullptr : found->second;
}

LinkScope::LinkScope(SceneObject& from) : previous(std::exchange(scope, &from)) {}
LinkScope::~LinkScope() {
    scope = previous;
}

SceneObject& LinkScope::FindObject(const Value& name) {
    return Resolve(name, nullptr);
}

void* LinkScope::FindComponent(const Value& name, SceneObject::Cast cast) {
    return MatchOn(Resolve(name, cast), cast);
}

// The object itself and its parents come first, even if a match lies closer below.
void* LinkScope::FindNearest(SceneObject::Cast cast) {
    for (const SceneObject* object = &Scope(); object; object = object->Parent().Get())
        if (void* match = MatchOn(*object, cast))
            return match;
    const SceneObject* holder = Nearest([&](const SceneObject& object) { return MatchOn(object, cast) != nullptr; });
    return holder ? MatchOn(*holder, cast) : nullptr;
}

} // namespace zorbel
