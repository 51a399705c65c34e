#pragma once

#include "shell/map/buttons/CancelAutoPlayButton.h"

namespace zorbel {

/// The map's button with the player's stars, to which the stars of an opened gate fly. It opens the theme screen.
class StarThemeButton : public CancelAutoPlayButton {
public:
    void OnClick() override;
    void ShowThemeUI();
};

} // namespace zorbel
