#include "board/BubbleHolder.h"

namespace zorbel {

COMPONENT(BubbleHolder);

} // namespace zorbel
