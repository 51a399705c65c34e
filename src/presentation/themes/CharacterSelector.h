#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/themes/CharacterTheme.h"

namespace zorbel {

class ThemeUI;

/// Opens the theme screen, at most one at a time, and tells the profile when the player's character has changed.
class CharacterSelector : public QelSingletonSafe<CharacterSelector> {
public:
    /// Raised after every choice on the theme screen.
    static inline Event<> CharacterUpdate;

    /// The open screen, if any.
    Ref<ThemeUI> themeUI;

    /// Makes the screen unless one is open, and shows it on its first character.
    void Show();
    void Close() { themeUI = nullptr; }
    static void OnCharacterUpdate() { CharacterUpdate.Raise(); }
    /// Nothing while no screen is open.
    void SetUnlockedCharacter(CharacterTheme character, bool showTween);
    ACTIONS(Show)
};

} // namespace zorbel
