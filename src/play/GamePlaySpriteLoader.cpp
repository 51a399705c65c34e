/*
 * Registers the component; no methods are defined here.
 */
#include "play/GamePlaySpriteLoader.h"

namespace zorbel {

COMPONENT(GamePlaySpriteLoader);

} // namespace zorbel
