#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Appearance.h"

namespace zorbel {

/// Gives an object the one of two components that draws it where it now is, in the world or in UI. A world renderer
/// that has been given a sorting layer or order is meant to be one, and stays.
template <class WorldView, class InterfaceView>
void FitView(SceneObject& object) {
    if (object.GetComponent<InterfaceView>())
        return;
    const auto renderer = object.GetComponent<WorldView>();
    if (renderer && (renderer->sortingOrder != 0 || renderer->sortingLayer != WorldView::USUAL_LAYER))
        return;
    if (Appearance::IsInInterface(object)) {
        DestroyNow(renderer);
        object.AddComponent<InterfaceView>();
    } else if (!renderer) {
        object.AddComponent<WorldView>();
    }
}

} // namespace zorbel
