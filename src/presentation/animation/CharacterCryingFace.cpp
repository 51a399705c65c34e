/*
 * Looks up the crying icon of the selected character at each activation and gives it to the Image
 * on the same object, so a later change of character shows only after the next activation.
 */
#include "presentation/animation/CharacterCryingFace.h"

#include "board/creatures/LevelCharacterManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "presentation/characters/CharacterItem.h"
#include "shell/SpriteLoader.h"

namespace zorbel {

COMPONENT(CharacterCryingFace);

void CharacterCryingFace::OnEnable() {
    const CharacterTheme character = LevelCharacterManager::Instance()->selectedCharacter->me;
    GetComponent<Image>()->sprite = SpriteLoader::Instance()->GetCharacterCryingIcon(character);
}

} // namespace zorbel
