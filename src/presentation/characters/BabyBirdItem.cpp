/*
 * Applies the component macro to a class that holds just data.
 */
#include "presentation/characters/BabyBirdItem.h"

namespace zorbel {

COMPONENT(BabyBirdItem);

} // namespace zorbel
