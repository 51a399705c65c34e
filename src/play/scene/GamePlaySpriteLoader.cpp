/*
 * Registers the singleton that holds the treat sprites as plain data.
 */
#include "play/scene/GamePlaySpriteLoader.h"

namespace zorbel {

COMPONENT(GamePlaySpriteLoader);

} // namespace zorbel
