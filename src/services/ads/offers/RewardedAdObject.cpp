/*
 * Destroys its own object on enable unless local analytics exist and report a rewarded video seen.
 */
#include "services/ads/offers/RewardedAdObject.h"

#include "services/analytics/LocalAnalytics.h"

namespace zorbel {

COMPONENT(RewardedAdObject);

void RewardedAdObject::OnEnable() {
    if (!LocalAnalytics::HasInstance() || !LocalAnalytics::Instance()->IsRewardedVideoSeen())
        Destroy(Owner());
}

} // namespace zorbel
