#include "village/tourney/TourneyButton.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(TourneyButton);

} // namespace zorbel
