/*
 * Checks on each enable whether interstitials can be shown; a hidden object can be enabled and
 * checked again, a destroyed one cannot.
 */
#include "services/ads/NoAdsObjectOnly.h"

#include "services/ads/AdvManager.h"

namespace zorbel {

COMPONENT(NoAdsObjectOnly);

void NoAdsObjectOnly::OnEnable() {
    if (AdvManager::Instance()->CanShowInterstitialAds())
        return;
    if (disableOnly)
        Owner().SetActive(false);
    else
        Destroy(Owner());
}

} // namespace zorbel
