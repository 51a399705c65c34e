#include "events/characters/IceCreamDavedHandler.h"

namespace zorbel {

COMPONENT(IceCreamDavedHandler);

} // namespace zorbel
