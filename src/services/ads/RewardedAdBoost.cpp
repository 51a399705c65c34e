/*
 * Registers the component, whose only state is the boost it offers.
 */
#include "services/ads/RewardedAdBoost.h"

namespace zorbel {

COMPONENT(RewardedAdBoost);

} // namespace zorbel
