#include "board/bubble/BubbleHolder.h"

namespace zorbel {

COMPONENT(BubbleHolder);

} // namespace zorbel
