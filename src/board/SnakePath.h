#pragma once

#include "board/IBubbleBoard.h"

/// The way that a snake eats through the board. A path grows from its last bubble, along that bubble's links.
namespace zorbel::SnakePath {

/// Climbs whenever it can, swinging from side to side, until it has taken `times` steps with the first.
void ActiveSnakeEffect(BubbleList& path, int times, bool goLeft, bool climbsOverInvulnerable = false);
/// Runs along its row, and climbs and turns back after every third step or at the row's end.
void ActiveSnakeEffectForPowerUpRush(BubbleList& path, int times, bool goLeft, bool moveUp = false);

} // namespace zorbel::SnakePath
