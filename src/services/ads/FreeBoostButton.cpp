/*
 * Registers the button as a component; its own methods are inline.
 */
#include "services/ads/FreeBoostButton.h"

namespace zorbel {

COMPONENT(FreeBoostButton);

} // namespace zorbel
