/*
 * A tap runs the inherited click first, then asks the shared `CharacterSelector` to show the theme
 * screen.
 */
#include "presentation/themes/StarThemeButton.h"

#include "presentation/themes/CharacterSelector.h"

namespace zorbel {

COMPONENT(StarThemeButton);

void StarThemeButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    ShowThemeUI();
}

void StarThemeButton::ShowThemeUI() {
    CharacterSelector::Instance()->Show();
}

} // namespace zorbel
