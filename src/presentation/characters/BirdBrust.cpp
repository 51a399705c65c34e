/*
 * Applies the component macro to a class whose one action is empty.
 */
#include "presentation/characters/BirdBrust.h"

#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(BirdBrust);

} // namespace zorbel
