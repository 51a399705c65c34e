#include "store/InAppItem.h"

namespace zorbel {

COMPONENT(InAppItem);

} // namespace zorbel
