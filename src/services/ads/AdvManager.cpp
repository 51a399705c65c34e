#include "services/ads/AdvManager.h"

#include "foundation/device/QelLibSetting.h"
#include "services/analytics/LocalAnalytics.h"
#include "settings/tester/TestLevels.h"

namespace zorbel {

float AdvManager::GetPremimumFactor() const {
    constexpr struct {
        int leastDollars;
        float factor;
    } STEPS[] = {{10, 1.0f}, {5, 0.5f}, {1, 0.2f}};

    if (QelLibSetting::IsAmazonUnderground())
        return 0;
    const auto dollars = LocalAnalytics::Instance()->GetDollarsInAppPurchase();
    for (const auto& step : STEPS) {
        if (dollars >= step.leastDollars)
            return step.factor;
    }
    return 0;
}

bool AdvManager::IsPremiumUser() const {
    return !TestLevels::DisablePremiumFactor && GetPremimumFactor() >= 1;
}

void AdvManager::ShowInterstitial(const std::string& /*location*/, float /*delay*/,
                                  const std::function<void(bool)>& adShownStatus) {
    ++AdSkipCounter;
    if (adShownStatus)
        adShownStatus(false);
}

void AdvManager::ShowRewardedVideo(const std::string& /*location*/, const Action& /*rewardPlayer*/,
                                   const Action& onRewardFail) {
    if (onRewardFail)
        onRewardFail();
}

} // namespace zorbel
