#pragma once

#include "driver/Driver.h"

namespace zorbel::driver {

/// The map's button of the level, where its world is in place. The worlds reuse their buttons, so their names do not
/// tell the level.
Ref<SceneObject> FindLevelButton(int level);
/// Drags the map a little toward the button, as a player looks for it when it lies out of view. False if that does
/// not bring it nearer, as when something covers the map.
bool DragTowards(Driver& driver, int level);
/// A level is open and the curtain has lifted.
bool IsInALevel();
/// The control that a pointing hand of a lesson or a tour shows the player, the topmost first.
Ref<SceneObject> FindPointedControl();

} // namespace zorbel::driver
