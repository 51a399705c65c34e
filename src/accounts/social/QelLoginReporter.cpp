/*
 * Marks in the prefs which networks have been reported, so the analytics event goes out once for
 * each name. The mark decides whether the reward is tried, while the switch of the backend login
 * is requested on every full report.
 */
#include "accounts/social/QelLoginReporter.h"

#include "foundation/storage/QelPlayerPrefs.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/device/Device.h"
#include "rewards/GiftManager.h"
#include "services/analytics/QelGoogleAnalytics.h"

namespace zorbel {

// Goes straight to ReportLogin, so this name brings an event but no reward.
void QelLoginReporter::Init() {
    ReportLogin("Default");
}

bool QelLoginReporter::ReportLogin(const std::string& network) {
    const std::string key = PP_KEY_LOGIN_PRE + network;
    if (QelPlayerPrefs::GetBool(key, false))
        return false;
    QelPlayerPrefs::SetBool(key, true);
    QelGoogleAnalytics::Instance()->SendEventHit("Login", network, "");
    return true;
}

void QelLoginReporter::Report(const std::string& network, MyLoginProvider provider) {
    if (ReportLogin(network))
        GiveConnectionReward();
    KorvaLogin::Instance()->SwitchLoginIfNeeded(provider);
}

void QelLoginReporter::ReportFbLogin() {
    Report("Facebook", MyLoginProvider::FACEBOOK);
}

void QelLoginReporter::ReportGoogleLogin() {
    Report("Google", MyLoginProvider::GOOGLE);
}

void QelLoginReporter::ReportAppleLogin() {
    Report("Apple", MyLoginProvider::APPLE);
}

void QelLoginReporter::ReportNativeLogin() {
    if (Device::IsIos())
        ReportLogin("GameCenter");
    else
        ReportGoogleLogin();
}

void QelLoginReporter::GiveConnectionReward() {
    // A second guard, across networks: after Facebook has paid, a first Google login still sends
    // its event but pays nothing.
    if (QelPlayerPrefs::GetBool(REWARD_KEY, false))
        return;
    // The reward and its mark are written in the same frame, and so in one transaction of the save: a kill keeps both
    // or neither.
    ItemManager::Instance()->IncrementCapOfLife(REWARD_LIFE_CAP, true);
    GiftManager::Instance()->AddGems(REWARD_COINS, ReasonLabel::FBConnect);
    // Lives are filled after the cap has grown, so the refill happens with the larger cap in
    // place.
    ItemManager::Instance()->FullLife();
    QelPlayerPrefs::SetBool(REWARD_KEY, true);
}

} // namespace zorbel
