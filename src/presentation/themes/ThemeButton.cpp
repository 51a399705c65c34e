/*
 * Runs the inherited click, then has the shared `CharacterSelector` show the theme screen.
 */
#include "presentation/themes/ThemeButton.h"

#include "presentation/themes/CharacterSelector.h"

namespace zorbel {

COMPONENT(ThemeButton);

void ThemeButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    CharacterSelector::Instance()->Show();
}

} // namespace zorbel
