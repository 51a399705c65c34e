#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Makes its image the crying face of the level's character.
class CharacterCryingFace : public Component {
private:
    void OnEnable() override;
};

} // namespace zorbel
