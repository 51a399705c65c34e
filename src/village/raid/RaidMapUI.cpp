/*
 * Makes RaidMapUI known as a component and does nothing more.
 */
#include "village/raid/RaidMapUI.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(RaidMapUI);

} // namespace zorbel
