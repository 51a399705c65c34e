#include "services/ads/IronsourceInit.h"

#include "platform/core/Log.h"
#include "platform/services/Mediation.h"
#include "platform/storage/SettingsFile.h"
#include "services/ads/IronSourceAdapter.h"

namespace zorbel {

COMPONENT(IronsourceInit);

namespace {

constexpr const char* DEFAULT_BIDDING_APP_KEY = "3b9f6c1e-0a47-4d2e-8f5b-c61a9e07d2f4";

} // namespace

std::string IronsourceInit::BiddingAppKey() {
    return SettingsFile::Get("advertBiddingAppKey", DEFAULT_BIDDING_APP_KEY);
}

void IronsourceInit::Initialize() {
    appKey = SettingsFile::Get("advertAppKey", appKey);
    Log::Info("Starting the advert mediation and its bidding");
    // The local bidding needs no start of its own: it answers each bid as it comes, for the key below.
    Log::Debug("Bidding for the game {}", BiddingAppKey().size() == 36 ? "under its key" : "without a valid key");
    Mediation::Get().Init(appKey);
    IronSourceAdapter::InitEvents();
}

} // namespace zorbel
