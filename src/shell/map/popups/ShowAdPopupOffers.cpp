// The map's offers and adverts, and the openers that the map's event buttons share.

#include "accounts/promo/AppVerifier.h"
#include "accounts/promo/CrossPromoPopUp.h"
#include "events/crownrush/CrownRushHelp.h"
#include "events/crownrush/CrownRushManager.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelReachability.h"
#include "foundation/storage/InMemoryMap.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/DateTime.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Prefs.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/PopupCanvas.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/dialogs/InternetWarningPopup.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/sales/SaleManager.h"
#include "store/screens/BuyDialog.h"
#include "story/pass/Pass_TiersPopUp.h"
#include "village/race/MR_BeginPopUp.h"
#include "village/race/MR_EndPopUp.h"
#include "village/race/MR_Leaderboard.h"
#include "village/race/MultiplayerRaceManager.h"

#include <algorithm>

namespace zorbel {

namespace {

// The reachability check in ShowEnableInternetPopUp takes this as its argument, in seconds.
constexpr float OFFLINE_SECONDS_BEFORE_WARNING = 30;
constexpr int SKIPPED_ADS_BEFORE_WARNING = 3;
// Both pairs are limits on the same scale as the offer chances below, where a premium factor of 1
// stands for 100 before clamping.
constexpr float MIN_SALE_CHANCE = 10, MAX_SALE_CHANCE = 90;
constexpr float MIN_CROSS_PROMO_CHANCE = 20, MAX_CROSS_PROMO_CHANCE = 60;
/// The chance of a purchase offer for a player who has not spent a dollar, by the highest level.
constexpr struct {
    // Exclusive, and the rows must stay in rising order because OfferChance takes the first one
    // that fits.
    int belowLevel;
    float chance;
} OFFER_CHANCES[] = {{200, 100}, {500, 75}, {1000, 50}};
constexpr float LATE_OFFER_CHANCE = 25;
constexpr int BIG_SPENDER_DOLLARS = 1;
constexpr int LEVEL_OF_FIRST_PURCHASE_OFFER = 10;

// A key that was never stamped yields the smallest date, so the time since then is huge and the
// first check of any gap passes.
DateTime StampOf(const std::string& key) {
    return InMemoryMap::Instance()->Get<DateTime>(key, DateTime::MinValue());
}

} // namespace

// ---- The offers

bool ShowAdPopup::CheckDeltaTime(const std::string& key, double seconds) {
    // Strictly more than the gap must have passed. Both ends of the difference come from
    // UnbiasedTime, so stamps must be written through SetTime and not from another clock.
    return (UnbiasedTime::UtcNow() - StampOf(key)).TotalSeconds() > seconds;
}

void ShowAdPopup::SetTime(const std::string& key) {
    InMemoryMap::Instance()->Set(key, UnbiasedTime::UtcNow());
}

// A factor of 0.5 gives 50, while 0.05 is raised from 5 to 10 and 1 is lowered from 100 to 90. A
// sale is thus neither ruled out nor certain at either end.
float ShowAdPopup::SaleChance(float premiumFactor) {
    return Clamp(100 * premiumFactor, MIN_SALE_CHANCE, MAX_SALE_CHANCE);
}

// Works like SaleChance but in a narrower band: 0.1 gives 20, 0.45 gives 45 and 1 gives 60.
float ShowAdPopup::CrossPromoChance(float premiumFactor) {
    return Clamp(100 * premiumFactor, MIN_CROSS_PROMO_CHANCE, MAX_CROSS_PROMO_CHANCE);
}

// Level 199 gives 100, level 200 already 75, level 500 gives 50, and from level 1000 on no row
// fits and the late chance of 25 applies.
float ShowAdPopup::OfferChance(int highestLevel) {
    for (const auto& [belowLevel, chance] : OFFER_CHANCES)
        if (highestLevel < belowLevel)
            return chance;
    return LATE_OFFER_CHANCE;
}

void ShowAdPopup::ShowPopup() {
    const float premiumFactor = AdvManager::Instance()->GetPremimumFactor();
    // The order is the priority: the first offer that opens stops the chain, so one call shows one
    // offer at most. A refused offer passes the turn to the next.
    const bool shown = TryShowSale(premiumFactor) || TryShowCrossPromo(premiumFactor) || TryShowPurchaseOffer();
    if (shown)
        SetTime(anyPopupKey);
    else
        QelLog::Warn("No popup to show");
}

bool ShowAdPopup::TryShowSale(float premiumFactor) {
    // The sale is looked up first, so no chance is rolled without one. The gap is tested last and
    // is strict, and a failed roll leaves the stamp as it was.
    if (!SaleManager::Instance()->GetIAPSaleInfo() || !QelRandom::getRandomWeightageBool(SaleChance(premiumFactor)) ||
        !CheckDeltaTime(salePopupKey, MIN_SALE_OR_IAP_POPUP_GAP))
        return false;
    SetTime(salePopupKey);
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, "MapAdPopup.Sale");
    return true;
}

// The premium factor works twice here: it raises the chance and also lengthens the gap. At 0.5 the
// chance is 50 and the gap 120 seconds; at 1 they are 60 and 240 seconds.
bool ShowAdPopup::TryShowCrossPromo(float premiumFactor) {
    if (UnlockManager::MaxLevelUnlocked() < UnlockManager::CrossPromoteLevelMap ||
        !QelRandom::getRandomWeightageBool(CrossPromoChance(premiumFactor)) ||
        !CheckDeltaTime(crossPromoKey, 240.0 * premiumFactor))
        return false;
    const auto* app = AppVerifier::Instance()->GetAppToPromote();
    if (!app)
        return false;
    // Stamped only once there is an app to promote, so a call that finds none does not start the
    // gap anew.
    SetTime(crossPromoKey);
    CrossPromoPopUp::Show(app);
    return true;
}

bool ShowAdPopup::TryShowPurchaseOffer() {
    const int highest = UnlockManager::MaxLevelUnlocked();
    // One dollar is enough to skip the roll below, as the test on the left of the "or" settles it.
    // Level and gap still apply to spenders.
    const bool spender = LocalAnalytics::Instance()->GetDollarsInAppPurchase() >= BIG_SPENDER_DOLLARS;
    // The level must be above 10, so the first offer can come at level 11, where OfferChance still
    // gives 100. The gap has the same length as that of the sale but its own key, so a sale does
    // not hold back a purchase offer.
    if (!(spender || QelRandom::getRandomWeightageBool(OfferChance(highest))) ||
        highest <= LEVEL_OF_FIRST_PURCHASE_OFFER || !CheckDeltaTime(iapPopupKey, MIN_SALE_OR_IAP_POPUP_GAP))
        return false;
    SetTime(iapPopupKey);
    // An even draw picks between a gold pack and a product pack. The pick is kept in SpecialPackId
    // before the dialog is opened with it.
    SpecialPackId = QelRandom::getRandomBool() ? BuyDialog::GetProbableGoldSku() : BuyDialog::GetProbableProductSku();
    BuyDialog::BuyItem(SpecialPackId, {}, {}, false, "MapAdPopup");
    return true;
}

// ---- Adverts

bool ShowAdPopup::ShowAdvertisement(const std::string& location) {
    const auto adverts = AdvManager::Instance();
    // False tells the caller that no advert was asked for. True means only that the request went
    // out, since the outcome arrives later in the callback.
    if (!adverts->MinGapForInterstitialAdIsUp() || !adverts->CanShowInterstitialAds())
        return false;
    // The answer may come after this object is gone, hence the Ref that is tested before use. An
    // advert that was not shown leads to the internet warning, which applies its own conditions.
    adverts->ShowInterstitial(location, 0, [self = Ref(this)](bool shown) {
        if (!shown && self)
            self->ShowEnableInternetPopUp();
    });
    return true;
}

void ShowAdPopup::ShowEnableInternetPopUp() {
    const auto adverts = AdvManager::Instance();
    // All four conditions must hold: the warning is switched on, the player is not premium, the
    // device counts as offline, and more than three adverts were skipped. Three skips are not
    // enough, four are.
    if (!QelFireConfig::ENABLE_INTERNETWARNING() || adverts->IsPremiumUser() ||
        !QelReachability::Instance()->IsAirplaneMode(OFFLINE_SECONDS_BEFORE_WARNING) ||
        adverts->AdSkipCounter <= SKIPPED_ADS_BEFORE_WARNING)
        return;
    if (const auto popup =
            QelExtensions::OpenUnder(PopUpAssetLoader::GetInernetWarningPopUp(), CatchTheThiefPopUpParent))
        popup->GetComponent<InternetWarningPopup>()->Show();
    // Counting starts again from zero, so the next warning needs another four skipped adverts.
    adverts->AdSkipCounter = 0;
}

void ShowAdPopup::ShowAdsRequestPopup(ShowAdsRequestUI::Origin origin) {
    // The pop-up is built on first use and kept, so later calls only set the new origin and show
    // it again. If the template is missing, the method leaves before the request is recorded as
    // shown.
    if (!adsRequestUI) {
        const auto original = Resources::LoadTemplate<ShowAdsRequestUI>(ADS_REQ_PATH);
        if (!original) {
            QelLog::Error("There is no template {}", ADS_REQ_PATH);
            return;
        }
        adsRequestUI = Instantiate(original, PopUpUIParent);
        adsRequestUI->Owner().name = ADS_REQ_PATH;
    }
    adsRequestUI->SetPurchaseLocation(origin);
    // Only the answer "Purchase" opens the shop; any other answer just leaves the pop-up closed.
    adsRequestUI->SubscribeClosed(this, [](const std::string& answer) {
        if (answer == "Purchase")
            PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, "RequestShowAds");
    });
    adsRequestUI->Show();
    // This stored flag is what IsShowAdsRequestShown reads back.
    Prefs::SetBool(PP_KEY_SHOWN_AD_REQ, true);
    UnlockManager::Instance()->LastAdRequestTime = UnbiasedTime::UtcNow();
}

bool ShowAdPopup::IsShowAdsRequestShown() {
    return Prefs::GetBool(PP_KEY_SHOWN_AD_REQ, false);
}

// ---- Openers

void ShowAdPopup::ShowZidivuvIrirTierPopUp() {
    // Built once and reused. If nothing could be instantiated the member stays empty, so the next
    // call tries again.
    if (!zidivuvIrirTierPopUp) {
        // Under the pop-ups of the map, so that the purchase offer that their button opens comes over them.
        const auto tiers = Instantiate(PopUpAssetLoader::GetZidivuvIrirTiersPopup(), PopUpUIParent->Parent());
        if (!tiers)
            return;
        tiers->name = "PassTiers";
        tiers->SetAsFirstSibling();
        zidivuvIrirTierPopUp = tiers->GetComponent<Pass_TiersPopUp>();
    }
    zidivuvIrirTierPopUp->Show();
}

void ShowAdPopup::ShowRaceLeaderboard() {
    if (multiplayerRaceLeaderboard)
        multiplayerRaceLeaderboard->Show();
}

// The result says whether a pop-up really opened: false both when the race manager has no end to
// report and when the asset could not be opened.
bool ShowAdPopup::ShowRaceEndPopup() {
    if (!MultiplayerRaceManager::Instance()->TakeEndPopUp())
        return false;
    const auto popup = QelExtensions::OpenUnder(PopUpAssetLoader::GetRaceEndPopup(), CrownrushInfoParent);
    if (popup)
        popup->GetComponent<MR_EndPopUp>()->Show();
    return static_cast<bool>(popup);
}

bool ShowAdPopup::ShowRaceBeginPopup() {
    // Held in a variable because it serves twice: to open the pop-up and, afterwards, to tell
    // which sprites it shows.
    const auto design = PopUpAssetLoader::GetRaceStartPopup();
    const auto popup = QelExtensions::OpenUnder(design, CrownrushInfoParent);
    if (popup)
        popup->GetComponent<MR_BeginPopUp>()->Show();
    // What the visit had made ready for it is its own now.
    if (design)
        Graphics::ComesToDraw(MR_BeginPopUp::SpritesShown(*design), 0);
    return static_cast<bool>(popup);
}

// Does nothing when the map has no rating UI set; closing follows the same rule.
void ShowAdPopup::ShowRateEventPopup(EventRatingUI::EventName event) {
    if (eventRatingUI)
        eventRatingUI->Show(event);
}

void ShowAdPopup::CloseRateEventPopup() {
    if (eventRatingUI)
        eventRatingUI->Close();
}

void ShowAdPopup::CreateBuildOClockUI() {
    QelExtensions::OpenUnder(QelAssetBundleManager::Instance()->GetBuildOClockUI("BuildOClockUI"), buildOClockUIParent);
}

void ShowAdPopup::ShowCrownRushPopUp() {
    // The animation is given the level below the current one: at crown level 3 it receives 2.
    if (const auto popup = QelExtensions::OpenUnder(PopUpAssetLoader::GetCrownRushInfoPopup(), CrownrushInfoParent))
        popup->GetComponent<CrownRushHelp>()->ShowTierUpAnimation(CrownRushManager::Instance()->GetCurrentCrownLevel() -
                                                                  1);
}

} // namespace zorbel
