#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/themes/CharacterTheme.h"
#include "gamedata/themes/EnemyTheme.h"

namespace zorbel {

/// The player's choice of character, costume and enemy. Every change is stored at once.
class BubbleThemeManager : public QelSingleton<BubbleThemeManager> {
public:
    static constexpr const char* PP_KEY_CHARACTER_THEME = "CharacterTheme";
    static constexpr const char* PP_KEY_COSTUME_INDEX = "CostumeIndex";
    static constexpr const char* PP_KEY_DRAGON_THEME = "DragonTheme";

    static inline Event<> ThemeChanged;

    CharacterTheme charTheme = CharacterTheme::None;
    EnemyTheme dragTheme = EnemyTheme::None;
    /// Not checked against the character's skins: readers clamp it.
    int costumeIndex = 0;

    void Init() override;
    void SetTheme(CharacterTheme character);
    void SetTheme(EnemyTheme enemy);
    void SetCostume(int index);
    /// Fills in what was never chosen.
    void CheckTheme();
    /// Forgets the stored character and costume. The fields stay as they are.
    void Reset();
};

} // namespace zorbel
