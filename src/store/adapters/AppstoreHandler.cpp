/*
 * Applies the component macro to a singleton that adds no behaviour.
 */
#include "store/adapters/AppstoreHandler.h"

namespace zorbel {

COMPONENT(AppstoreHandler);

} // namespace zorbel
