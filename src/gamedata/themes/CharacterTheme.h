#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The character at the cannon. `Random` draws one of the unlocked ones for each level.
ENUM(CharacterTheme, None, PlrCharacter_1, PlrCharacter_2, PlrCharacter_3, PlrCharacter_4, PlrCharacter_5,
     PlrCharacter_6, PlrCharacter_7, PlrCharacter_8, Random = 100);

} // namespace zorbel
