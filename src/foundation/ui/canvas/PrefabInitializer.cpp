/*
 * Instantiates each listed template under its own object at creation, through a static helper that
 * other code can call too, and then spreads the parent's layer down the copy.
 */
#include "foundation/ui/canvas/PrefabInitializer.h"

#include "foundation/QelLog.h"

namespace zorbel {

COMPONENT(PrefabInitializer);

namespace {

void SpreadLayer(SceneObject& object, Layer layer) {
    // An inactive object ends the walk here, so everything beneath it keeps its layer as well,
    // even children that are active themselves.
    if (!object.IsActiveSelf())
        return;
    object.layer = layer;
    for (SceneObject* child : object.ChildrenView())
        SpreadLayer(*child, layer);
}

} // namespace

void PrefabInitializer::OnCreate() {
    const auto parent = Owner().Parent();
    // A null entry is logged, and the remaining ones are still made.
    for (const auto& prefab : prefabsToInit)
        if (!SpawnPrefab(prefab, Owner()))
            QelLog::Error("{} : {} Spawning null", Owner().name, parent ? parent->name : "");
}

Ref<SceneObject> PrefabInitializer::SpawnPrefab(Ref<SceneObject> prefabToSpawn, Ref<SceneObject> parent) {
    if (!prefabToSpawn) {
        QelLog::Error(" Spawning null");
        return nullptr;
    }
    const auto copy = Instantiate(prefabToSpawn, parent->Position(), parent->Rotation(), parent);
    if (copy)
        SpreadLayer(*copy, parent->layer);
    return copy;
}

} // namespace zorbel
