#pragma once

#include "foundation/ui/images/ImageBlinker.h"
#include "gamedata/themes/CharacterTheme.h"
#include "gamedata/themes/EnemyTheme.h"

namespace zorbel {

/// Shows the pictures of one character in turn.
class CharacterThemeImageBlinker : public ResourceImageBlinker {
public:
    CharacterTheme me = CharacterTheme::None;
    FIELDS(me)

    static std::string FolderOf(CharacterTheme character);

protected:
    void OnEnable() override;
};

/// Shows the pictures of one enemy in turn.
class DragonImageBlinker : public ResourceImageBlinker {
public:
    EnemyTheme me = EnemyTheme::None;
    FIELDS(me)

    static std::string FolderOf(EnemyTheme enemy);

protected:
    void OnEnable() override;
};

} // namespace zorbel
