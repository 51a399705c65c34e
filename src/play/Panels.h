#pragma once

#include "platform/scene/Event.h"

namespace zorbel {

class SceneObject;

/// Brings an object in with its `TweenMe` or `TweenMeNonUI`, or at once if it has neither. It may be missing.
void OpenPanel(const Ref<SceneObject>& panel, Action onOpen = {});
/// Takes it out the same way, and deactivates it.
void ClosePanel(const Ref<SceneObject>& panel);

} // namespace zorbel
