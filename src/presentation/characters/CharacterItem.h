#pragma once

#include "gamedata/themes/CharacterTheme.h"
#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"

namespace zorbel {

/// The player's character beside the cannon.
class CharacterItem : public Component, public IGameplayAnim {
public:
    CharacterTheme me = CharacterTheme::None;

    /// Fetches a boost bubble and throws it into the cannon.
    void SetPowerupAnim(float speed);
};

/// The place of one character in the game scene.
class CharacterItemSpawner : public Component {
public:
    CharacterTheme me = CharacterTheme::None;
    FIELDS(me)

    /// Makes the character once.
    Ref<CharacterItem> Spawn();
    void Free();
};

} // namespace zorbel
