#pragma once

#include "shell/map/CancelAutoPlayButton.h"

namespace zorbel {

/// The map's button with the player's stars.
// TODO(presentation): the button.
class StarThemeButton : public CancelAutoPlayButton {};

} // namespace zorbel
