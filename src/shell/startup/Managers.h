#pragma once

#include "platform/scene/Routine.h"

/// Creates the game's managers at start-up. Each sets itself up as it is created and may rely on those before it, so
/// the order matters.
namespace zorbel::Managers {

/// The few that the loading screen itself needs.
void CreateCore();
/// One batch in each frame, so that the loading screen keeps moving.
Routine CreateTheRest();

} // namespace zorbel::Managers
