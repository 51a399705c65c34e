/*
 * Confirms transactions with the app store and chooses the client that does so. The Amazon client
 * inherits the same confirmation, so the choice changes only what `IsAmazon` answers.
 */
#include "store/adapters/InAppClient.h"

#include "foundation/device/QelLibSetting.h"
#include "platform/services/AppStore.h"
#include "store/billing/QelBillingSettings.h"

namespace zorbel {

void UM_InAppClient::FinishTransaction(const UM_InAppTransaction& transaction) {
    // Without an id there is nothing the store could match, so nothing is confirmed.
    if (!transaction.Id.empty())
        AppStore::Get().ConfirmPendingPurchase(transaction.Id);
}

UM_InAppClient& Qel_InAppService::DefaultClient() {
    static UM_InAppClient client;
    return client;
}

UM_InAppClient& Qel_InAppService::Client() {
    // The lambda runs on the first call only; a later change of the runtime setting has no effect.
    static UM_InAppClient& m_client = []() -> UM_InAppClient& {
        static UM_AmazonInAppClient amazon;
        return QelLibSetting::IsAmazonRuntime() ? amazon : DefaultClient();
    }();
    return m_client;
}

std::string QelBillingExtensions::LocalProductId(const UM_InAppTransaction* transaction) {
    if (!transaction || transaction->ProductId.empty())
        return {};
    return QelBillingSettings::Instance().GetProductIdBySKU(transaction->ProductId);
}

} // namespace zorbel
