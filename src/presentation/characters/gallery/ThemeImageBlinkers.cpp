/*
 * Points two picture blinkers at the folder of their character or enemy, built from the enum
 * value's name. For example, EnemyTheme::Boss gives Dragons/Boss/Images/Idle/.
 */
#include "presentation/characters/gallery/ThemeImageBlinkers.h"

namespace zorbel {

COMPONENT(CharacterThemeImageBlinker);
COMPONENT(DragonImageBlinker);

std::string CharacterThemeImageBlinker::FolderOf(CharacterTheme character) {
    return "GameCharacters/" + std::string(EnumName(character)) + "/Images/Normal/";
}

void CharacterThemeImageBlinker::OnEnable() {
    folderPath = FolderOf(me);
    // Called after the folder is set, so the base class starts with the path for the current
    // theme.
    ResourceImageBlinker::OnEnable();
}

std::string DragonImageBlinker::FolderOf(EnemyTheme enemy) {
    return "Dragons/" + std::string(EnumName(enemy)) + "/Images/Idle/";
}

void DragonImageBlinker::OnEnable() {
    folderPath = FolderOf(me);
    ResourceImageBlinker::OnEnable();
}

} // namespace zorbel
