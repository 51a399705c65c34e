#include "rewards/chest/BubbleChestUI.h"

namespace zorbel {

COMPONENT(BubbleChestUI);

} // namespace zorbel
