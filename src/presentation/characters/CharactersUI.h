#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The galleries of characters.
// TODO(presentation): the galleries.
class CharactersUI : public QelSingletonScene<CharactersUI> {
public:
    void CloseAll() {}
};

} // namespace zorbel
