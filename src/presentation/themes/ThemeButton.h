#pragma once

#include "shell/map/buttons/CancelAutoPlayButton.h"

namespace zorbel {

/// A button that opens the theme screen.
class ThemeButton : public CancelAutoPlayButton {
public:
    void OnClick() override;
};

} // namespace zorbel
