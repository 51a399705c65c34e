/*
 * The relay is inline in the header and passes the id on unchanged.
 */
#include "presentation/animation/AnimationEventListener.h"

#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(AnimationEventListener);

} // namespace zorbel
