/*
 * Looks up objects by path or tag, and components by a cast that gives null for those that do not
 * match. Most searches share one depth-first walk: FirstIn goes down a single tree, and
 * FirstInScenes starts it at each root, those kept across loads first. A search for one result
 * stops at the first object accepted, while Gatherer refuses every object so that the same walk
 * visits them all.
 */
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace zorbel {
namespace {

/// Walks the tree, parents first, until `accept` answers true for an object.
template <class Accept>
SceneObject* FirstIn(const SceneObject& tree, Search search, Accept& accept) {
    if (accept(tree))
        return const_cast<SceneObject*>(&tree);
    // An inactive child hides its whole subtree from an active search. The object the walk starts
    // at is not tested here, so a search down from an inactive object still looks at that object
    // itself.
    for (const SceneObject* child : tree.ChildrenView())
        if (search == Search::All || child->IsActiveSelf())
            if (SceneObject* found = FirstIn(*child, search, accept))
                return found;
    return nullptr;
}

template <class Accept>
SceneObject* FirstInScenes(Search search, Accept accept) {
    for (const auto& root : Scenes::AllRoots())
        if (search == Search::All || root->IsActive())
            if (SceneObject* found = FirstIn(*root, search, accept))
                return found;
    return nullptr;
}

/// Accepts no object, but gathers the matching components of all it is shown.
struct Gatherer {
    bool operator()(const SceneObject& object) const {
        for (Component* component : object.ComponentsView())
            if (void* match = cast(component))
                found.push_back(match);
        return false;
    }

    SceneObject::Cast cast;
    // A reference, because FirstInScenes takes its accept by value: the copy must still fill the
    // caller's vector.
    std::vector<void*>& found;
};

} // namespace

Ref<SceneObject> SceneObject::FindInScenes(std::string_view path) {
    return FirstInScenes(Search::Active, [&](const SceneObject& object) { return object.PathEndsWith(path); });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return FirstInScenes(Search::Active, [&](const SceneObject& object) { return object.tag == tag; });
}

// Goes one level down per path segment and commits to the first child of that name. If two
// children are called "a" and only the second holds "b", "a/b" gives null.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (SceneObject* child : children)
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

Ref<SceneObject> SceneObject::FindBelow(std::string_view path) const {
    std::vector<SceneObject*> queue = children;
    // Breadth first, so a nearer match wins over a deeper one. The loop counts by index because
    // the insertion below may move the queue's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->PathEndsWith(path))
            return object;
        queue.insert(queue.end(), object->children.begin(), object->children.end());
    }
    return nullptr;
}

void* SceneObject::FindOwn(Cast cast) const {
    for (Component* component : components)
        if (void* match = cast(component))
            return match;
    return nullptr;
}

void* SceneObject::FindDown(Cast cast, Search search) const {
    const auto hasOne = [&](const SceneObject& object) { return object.FindOwn(cast) != nullptr; };
    // The walk yields the object and not the component, hence the second FindOwn on the holder.
    const SceneObject* holder = FirstIn(*this, search, hasOne);
    return holder ? holder->FindOwn(cast) : nullptr;
}

void* SceneObject::FindUp(Cast cast) const {
    void* own = FindOwn(cast);
    return own || !parent ? own : parent->FindUp(cast);
}

void* SceneObject::FindAnywhere(Cast cast, Search search) {
    const SceneObject* holder =
        FirstInScenes(search, [&](const SceneObject& object) { return object.FindOwn(cast) != nullptr; });
    return holder ? holder->FindOwn(cast) : nullptr;
}

std::vector<void*> SceneObject::CollectOwn(Cast cast) const {
    std::vector<void*> found;
    Gatherer{cast, found}(*this);
    return found;
}

std::vector<void*> SceneObject::CollectDown(Cast cast, Search search) const {
    std::vector<void*> found;
    Gatherer gather{cast, found};
    FirstIn(*this, search, gather);
    return found;
}

std::vector<void*> SceneObject::CollectAnywhere(Cast cast, Search search) {
    std::vector<void*> found;
    FirstInScenes(search, Gatherer{cast, found});
    return found;
}

} // namespace zorbel
