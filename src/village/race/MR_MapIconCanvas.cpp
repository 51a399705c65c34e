#include "village/race/MR_MapIconCanvas.h"

namespace zorbel {

COMPONENT(MR_MapIconCanvas);

} // namespace zorbel
