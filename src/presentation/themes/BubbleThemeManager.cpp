/*
 * Loads the theme choices from the preferences, writes each change back and announces it. The
 * setters change the field, save it and only then raise ThemeChanged, so listeners find the new
 * value both in the field and in the preferences. Init sends the stored character through
 * SetTheme, so that CheckTheme can fill in a missing one.
 */
#include "presentation/themes/BubbleThemeManager.h"

#include "gamedata/progress/UnlockManager.h"
#include "platform/storage/Prefs.h"

namespace zorbel {

COMPONENT(BubbleThemeManager);

void BubbleThemeManager::Init() {
    dragTheme = static_cast<EnemyTheme>(Prefs::GetInt(PP_KEY_DRAGON_THEME, 0));
    const auto stored = static_cast<CharacterTheme>(Prefs::GetInt(PP_KEY_CHARACTER_THEME, 0));
    SetTheme(stored);
    // The stored costume is kept only for PlrCharacter_1, and for any other stored value 0 is
    // written over it. The test uses the value from before CheckTheme, so a None that has just
    // become PlrCharacter_1 also starts with costume 0.
    SetCostume(stored == CharacterTheme::PlrCharacter_1 ? Prefs::GetInt(PP_KEY_COSTUME_INDEX, 0) : 0);
}

void BubbleThemeManager::SetTheme(CharacterTheme character) {
    charTheme = character;
    CheckTheme();
    Prefs::SetInt(PP_KEY_CHARACTER_THEME, static_cast<int>(charTheme));
    ThemeChanged.Raise();
}

void BubbleThemeManager::SetTheme(EnemyTheme enemy) {
    dragTheme = enemy;
    CheckTheme();
    Prefs::SetInt(PP_KEY_DRAGON_THEME, static_cast<int>(dragTheme));
    ThemeChanged.Raise();
}

void BubbleThemeManager::SetCostume(int index) {
    costumeIndex = index;
    Prefs::SetInt(PP_KEY_COSTUME_INDEX, index);
    ThemeChanged.Raise();
}

void BubbleThemeManager::CheckTheme() {
    if (charTheme == CharacterTheme::None) {
        // Random is the default only once PlrCharacter_2 is unlocked, as there is nothing to pick
        // from before.
        const bool hasChoice = UnlockManager::IsUnlocked(CharacterTheme::PlrCharacter_2);
        charTheme = hasChoice ? CharacterTheme::Random : CharacterTheme::PlrCharacter_1;
    }
    if (dragTheme == EnemyTheme::None)
        dragTheme = EnemyTheme::Random;
}

void BubbleThemeManager::Reset() {
    Prefs::DeleteKey(PP_KEY_CHARACTER_THEME);
    Prefs::DeleteKey(PP_KEY_COSTUME_INDEX);
}

} // namespace zorbel
