/*
 * Tells the player why a purchase cannot go ahead, and picks the coin pack to advertise. `BuyItem`
 * goes through `ShowEnableBilling`, which in turn asks `ShowEnableInternet` first.
 */
#include "store/BuyDialog.h"

#include "accounts/Communicator.h"
#include "foundation/device/QelReachability.h"
#include "foundation/loop/TimeScalor.h"
#include "foundation/ui/dialogs/QelDialog.h"
#include "localization/TextStrings.h"
#include "platform/core/Random.h"
#include "services/analytics/LocalAnalytics.h"
#include "store/BillingManager.h"

namespace zorbel {

bool BuyDialog::ShowEnableInternet() {
    if (QelReachability::Instance()->IsReachable())
        return false;
    QelDialog::Instance()->Show({.text = TextStrings::Get(TextId::ID_NO_INTERNET), .title = Communicator::GAME_NAME});
    return true;
}

bool BuyDialog::ShowEnableBilling(bool stopTime) {
    if (BillingManager::IsBillingConnected())
        return false;
    // Being offline is reported first, so the player gets one message rather than two. Time is not
    // stopped on this path, even if `stopTime` is set.
    if (ShowEnableInternet())
        return true;

    const auto dialog = QelDialog::Instance()->Show(
        {.text = TextStrings::Get(TextId::ID_ENABLE_IAP), .title = TextStrings::Get(TextId::ID_ENABLE_BILLING)});
    // Without a dialog there would be no closing to restart time, so this leaves before stopping
    // it. The answer is still true, and the caller gives up.
    if (!dialog)
        return true;
    if (stopTime)
        TimeScalor::Instance()->StopTime();
    dialog->SubscribeClosed(BillingManager::Instance().Get(), [stopTime](const std::string&) {
        if (stopTime)
            TimeScalor::Instance()->StartTime();
        BillingManager::Instance()->ForceInit();
    });
    return true;
}

void BuyDialog::BuyItem(const std::string& /*itemSku*/, const std::string& /*title*/, const std::string& /*message*/,
                        bool stopTime, const std::string& /*source*/, QelPivot /*pivot*/, bool /*isLevelUp*/,
                        const std::function<void(IQelDialog&)>& /*onPopUpFetch*/) {
    ShowEnableBilling(stopTime);
}

std::string BuyDialog::GetProbableGoldSku() {
    using Ids = BillingManager::Ids;
    constexpr int SMALL_SPENDER_DOLLARS = 6;
    constexpr int BIG_SPENDER_DOLLARS = 20;

    const auto dollars = LocalAnalytics::Instance()->GetDollarsInAppPurchase();
    // Spending of 5 gives the medium pack. At 10, a draw of 0 gives the extra large pack and any
    // other draw the large one; from 20 on, that other draw gives the largest.
    if (dollars < SMALL_SPENDER_DOLLARS)
        return Ids::GOLD_M;
    if (Random::Range(0, 2) == 0)
        return Ids::GOLD_XL;
    return dollars < BIG_SPENDER_DOLLARS ? Ids::GOLD_L : Ids::GOLD_XXL;
}

} // namespace zorbel
