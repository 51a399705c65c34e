/*
 * Fills the space under the win pop-up when it is enabled, trying the reward multiplier meter
 * first, then a special deal paid for with a video, then a cross promotion. A deal is drawn into
 * SpecialSale when it is shown, and that same list is handed out after the video. CloseContent
 * settles a shown deal: it updates the decline count and sets the timer that holds back the next
 * one. The count is kept in Prefs, so it steers later wins.
 */
#include "play/menus/WinMenuAddons.h"

#include "accounts/promo/AppVerifier.h"
#include "events/short/HappyHourManager.h"
#include "foundation/QelSetting.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/storage/Prefs.h"
#include "play/menus/WinMenuPopUp.h"
#include "play/scene/GameSceneController.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "settings/tester/QelTesterTool.h"
#include "settings/tester/TestLevels.h"
#include "shell/assets/PopUpAssetLoader.h"

#include <algorithm>
#include <array>

namespace zorbel {

COMPONENT(WinMenuAddons);

namespace {

// Repeated entries weight the draw: three of the six are 1, so an even pick gives a single life
// half of the time.
constexpr std::array DEAL_HEARTS{1, 1, 1, 2, 2, 3};
constexpr std::array DEAL_COINS{2, 3, 3, 4, 5};
constexpr int DECLINES_FOR_A_BOOST = 2;
constexpr int HOURS_AFTER_TAKEN = 24, HOURS_AFTER_DECLINED = 2, SECONDS_PER_HOUR = 3600;
constexpr float TAP_TEXT_Y_UNDER_DEAL = -560;
constexpr int CROSS_PROMO_LAYOUTS = 8;

bool AllowsVideos() {
    return QelSetting::Instance()->userSetting.rewardedVideo;
}

bool HasVideo() {
    return AdvManager::Instance()->HasRewardedVideo();
}

} // namespace

void WinMenuAddons::OnEnable() {
    if (CanEnableRewardMultiplierMeter()) {
        GetWinMenuPopUp()->ShowRewardMultiplierMeter(RewardMultiplierParent);
        return;
    }
    IsSpecialDealAvailable = CheckSpecialDealAvailable();
    SpecialOfferContent->SetActive(IsSpecialDealAvailable);
    if (IsSpecialDealAvailable)
        ShowSpecialDeal();
    else
        ShowCrossPromo();
}

Ref<WinMenuPopUp> WinMenuAddons::GetWinMenuPopUp() {
    if (!_winMenuPopUp)
        _winMenuPopUp = GetComponent<WinMenuPopUp>();
    return _winMenuPopUp;
}

// A test run skips the random draw and the happy hour check, but it still needs the video setting,
// the level, an available video and a reward to multiply.
bool WinMenuAddons::CanEnableRewardMultiplierMeter() {
    if (!AllowsVideos() || UnlockManager::MaxLevelUnlocked() <= UnlockManager::REWARD_MULTIPLIER_METER_UNLOCK_LEVEL)
        return false;
    const bool testing = QelTesterTool::HasInstance() && QelTesterTool::Instance()->IsDebugOnForTester() &&
                         TestLevels::TestRewardMultiplier;
    return (testing || QelRandom::getRandomBool()) && HasVideo() && WinMenuPopUp::AreRewardsAvailable() &&
           (testing || !HappyHourManager::Instance()->IsEventLive());
}

bool WinMenuAddons::CanShowSpecialDeal() {
    return UnlockManager::REWARD_AD_LEVEL() < UnlockManager::MaxLevelUnlocked() &&
           LocalAnalytics::Instance()->GetDollarsInAppPurchase() <= AppConfig::REW_VIDEO_MAX_PURCHASE_AMOUNT &&
           HasVideo();
}

// Lives must not be full, because PopulateReward cuts the hearts down to the free room and would
// otherwise offer none.
bool WinMenuAddons::CheckSpecialDealAvailable() {
    return CanShowSpecialDeal() && QelEventManager::Instance()->IsReady(PP_KEY_DEAL_EVENT, true) &&
           !ItemManager::Instance()->IsLifeFull() && AllowsVideos();
}

bool WinMenuAddons::CheckCrossPromo() {
    return AppVerifier::Instance()->GetAppToPromote() &&
           UnlockManager::MaxLevelUnlocked() >= UnlockManager::CrossPromoteLevelGame;
}

void WinMenuAddons::ShowCrossPromo() {
    // The upper bound is exclusive, so adding 1 lets the draw reach layouts 1 to 8.
    const auto design =
        CheckCrossPromo() ? PopUpAssetLoader::GetCrossPromoObj(Random::Range(1, CROSS_PROMO_LAYOUTS + 1)) : nullptr;
    QelExtensions::OpenUnder(design, CrossPromoContent);
    CrossPromoContent->SetActive(static_cast<bool>(design));
}

void WinMenuAddons::ShowSpecialDeal() {
    tapToContinueTxt->SetLocalPosition({0, TAP_TEXT_Y_UNDER_DEAL, 0});
    IsDealTaken = false;
    PopulateReward();
    BannerText->Set(TextStrings::GetFmt(TextId::ID_WELCOME_PACK_BANNERTEXT2, "73%"));
}

void WinMenuAddons::PopulateReward() {
    constexpr auto reason = ReasonLabel::Winpopup_SpecialDeal;
    // With a cap of 5 and 4 lives left, a draw of 3 is cut to 1 heart.
    const int hearts = std::min(QelRandom::pickRandom(DEAL_HEARTS), ItemManager::CapOfLife() - ItemManager::Lifes);
    const int coins = QelRandom::pickRandom(DEAL_COINS);
    HeartCount->Set("x" + std::to_string(hearts));
    CoinCount->Set("x" + std::to_string(coins));
    BoostCount->Set("x1");
    SpecialSale = {GiftReward(GiftType::LIFE, hearts, reason), GiftReward(GiftType::GEMS, coins, reason)};

    // Reads the count stored by earlier wins: after two declines the third deal adds one bomb or
    // colorful boost, and later deals keep adding it until one is taken.
    const bool withBoost = SpecialOfferDeclinedTimes() >= DECLINES_FOR_A_BOOST;
    BoostIcon->SetActive(withBoost);
    if (withBoost)
        SpecialSale.emplace_back(QelRandom::pickRandom(GiftType::BOMB, GiftType::COLORFUL), 1, reason);
}

void WinMenuAddons::OnSpecialDealClick() {
    AdvManager::Instance()->ShowRewardedVideo("Win_SpecialDeal", [self = Ref(this)] {
        if (!self)
            return;
        // The flag has to be set before CloseContent, which reads it to tell a taken deal from a
        // declined one.
        self->IsDealTaken = true;
        if (!self->SpecialSale.empty() && GameSceneController::HasInstance())
            GameSceneController::Instance()->GiveGifts(self->SpecialSale);
        self->CloseContent();
    });
}

void WinMenuAddons::CloseContent() {
    SetDealStatus();
    CrossPromoContent->SetActive(false);
    SpecialOfferContent->SetActive(false);
}

// This runs a second time after a taken deal, when the player taps to continue. IsDealTaken is
// still true then, so the count stays 0 and the 24 hours start again from that moment. A decline
// raises the count by 1 and waits 2 hours, or 7200 seconds.
void WinMenuAddons::SetDealStatus() {
    if (!IsSpecialDealAvailable)
        return;
    SetSpecialOfferDeclinedTimes(IsDealTaken ? 0 : SpecialOfferDeclinedTimes() + 1);
    // Restarting a known timer would keep its first lifetime, so the lifetime is set afresh.
    const int hours = IsDealTaken ? HOURS_AFTER_TAKEN : HOURS_AFTER_DECLINED;
    QelEventManager::Instance()->ResetEventTo(PP_KEY_DEAL_EVENT, static_cast<float>(hours * SECONDS_PER_HOUR),
                                              UnbiasedTime::UtcNow().AddHours(hours));
}

int WinMenuAddons::SpecialOfferDeclinedTimes() {
    return Prefs::GetInt(PP_KEY_DEAL_DECLINE_TIMES, 0);
}

void WinMenuAddons::SetSpecialOfferDeclinedTimes(int times) {
    Prefs::SetInt(PP_KEY_DEAL_DECLINE_TIMES, times);
}

} // namespace zorbel
