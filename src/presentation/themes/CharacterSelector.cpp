/*
 * Holds on to one theme screen: Show makes it under the pop-up canvas when none is held, and
 * otherwise shows the held one again. Without the original or the canvas, Show does nothing, and a
 * later call tries again. Unlocked characters are passed on only while a screen is held.
 */
#include "presentation/themes/CharacterSelector.h"

#include "foundation/utility/QelExtensions.h"
#include "presentation/themes/ThemeUI.h"
#include "shell/PopupCanvas.h"
#include "shell/assets/PopUpAssetLoader.h"

namespace zorbel {

COMPONENT(CharacterSelector);

void CharacterSelector::Show() {
    if (!themeUI) {
        const auto original = PopUpAssetLoader::GetCharacterSelectionPopUp();
        if (!original || !PopupCanvas::HasInstance())
            return;
        const auto made = QelExtensions::OpenUnder(original, PopupCanvas::Instance()->GeneralPopUpParent);
        themeUI = made->GetComponentInChildren<ThemeUI>(Search::All);
    }
    if (themeUI)
        themeUI->Show();
}

void CharacterSelector::SetUnlockedCharacter(CharacterTheme character, bool showTween) {
    if (themeUI)
        themeUI->SetUnlockedCharacter(character, showTween);
}

} // namespace zorbel
