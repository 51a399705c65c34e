/*
 * Runs the life of one piggy bank at a time: the model is held in memory, and Save writes it to
 * the prefs as JSON and renews the notification about its window. Check, run by Init and on each
 * load of the map, creates, reads or replaces the piggy, or starts its hour. Coins go in through
 * AddCoins, and a purchase or a free breaking ends in OnPiggyPurchaseSuccess, which puts a new
 * piggy in place and then raises OnPiggyBankPurchased. CloseBank counts the offers after the hour
 * and at last shuts the bank through the timer that IsBankOpen asks.
 */
#include "store/piggy/GoldPiggyBankManager.h"

#include "events/short/HappyHourManager.h"
#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "rewards/GiftManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/notifications/LocalNotifications.h"
#include "shell/map/LevelSelectController.h"
#include "store/piggy/GoldPiggyBankUI.h"
#include "store/piggy/PiggyBankManager.h"

#include <cmath>

namespace zorbel {

COMPONENT(GoldPiggyBankManager);

namespace {

constexpr float WINDOW_SECONDS = 3600;
/// A window that ends sooner than this gets no notification.
constexpr double LEAST_NOTIFIED_SECONDS = 360;
constexpr int SPECIAL_DEAL_LEVEL = 100;
// Levels 101 to 199 fall in band 1, 200 to 299 in band 2, and so on.
constexpr int LEVELS_PER_DEAL_BAND = 100;

} // namespace

bool GoldPiggyBankModel::IsExpired() const {
    return AvailableDuration < UnbiasedTime::UtcNow();
}

void GoldPiggyBankModel::SetAvailability(float seconds) {
    AvailableDuration = UnbiasedTime::UtcNow() + TimeSpan::FromSeconds(seconds);
}

void GoldPiggyBankModel::AddCoins(int coins) {
    // What does not fit is dropped: 6 coins into a piggy of 250 that holds 248 leave 250.
    Coins = std::min(Coins + coins, MaxCoin);
}

// Questions

bool GoldPiggyBankManager::IsBankOpen() {
    // The closing timer must have run out, and the other piggy bank must not be live, so the two
    // are not open together.
    return QelEventManager::Instance()->IsReady(PIGGY_READY_KEY, true) && !PiggyBankManager::Instance()->IsPiggyLive();
}

bool GoldPiggyBankManager::IsUnlocked() {
    // The end of the hour locks the piggy here, while CanShowPiggyUI does not ask about the hour
    // and still lets the later offers through.
    if (!IsBankOpen() || Instance()->IsExpired())
        return false;
    // In a game, playing the button's level is enough; elsewhere the highest unlocked level must
    // already be past it.
    if (Constants::Levels::IsGame())
        return GlobalData::Level >= UnlockManager::PIGGY_BANK_BUTTON_LEVEL;
    return UnlockManager::MaxLevelUnlocked() > UnlockManager::PIGGY_BANK_BUTTON_LEVEL;
}

bool GoldPiggyBankManager::CanShowPiggyUI() const {
    return IsBankOpen() && UnlockManager::MaxLevelUnlocked() > UnlockManager::PIGGY_BANK_BUTTON_LEVEL;
}

bool GoldPiggyBankManager::IsPiggyBankFull() const {
    // False while the bank is closed, whatever the coins say. The model's own IsFull looks at the
    // coins alone.
    return IsBankOpen() && piggyBankModel && piggyBankModel->IsFull();
}

TimeSpan GoldPiggyBankManager::GetRemainingAvailability() const {
    if (!IsClosingTimerStart() || !UnbiasedTime::HasInstance())
        return TimeSpan::Zero();
    // Below zero once the window has ended, so callers that show it ask IsExpired first.
    return piggyBankModel->AvailableDuration - UnbiasedTime::UtcNow();
}

bool GoldPiggyBankManager::IsFinalOfferSaw() const {
    if (!IsClosingTimerStart())
        return false;
    // True during the wait that CloseBank starts between two offers, and for good once the last
    // offer was closed. False again when the wait is over, which lets the next offer appear.
    return piggyBankModel->IsExpiredShown || !QelEventManager::Instance()->IsReady(PIGGY_FINAL_OFFER_READY_KEY, true);
}

bool GoldPiggyBankManager::IsTutorialShown() const {
    return QelPlayerPrefs::GetBool(PIGGY_BANK_TUTORIAL, false);
}

bool GoldPiggyBankManager::CanBreakPiggy() const {
    if (!IsBankOpen() || !piggyBankModel)
        return false;
    // The free piggy must be full, while a paid one opens from half: with a size of 250, 125 coins
    // are enough and 124 are not.
    if (piggyBankModel->IsFree && !piggyBankModel->IsFull())
        return false;
    return static_cast<float>(piggyBankModel->Coins) >= static_cast<float>(piggyBankModel->MaxCoin) * 0.5f;
}

bool GoldPiggyBankManager::IsLevelValidForSpecialDeal() {
    const int highest = UnlockManager::MaxLevelUnlocked();
    // One deal round for each band of levels. At level 150 the band is 1; once that is stored the
    // deal stays away until level 200, where the band becomes 2. Level 100 itself does not pass
    // yet.
    return highest > SPECIAL_DEAL_LEVEL &&
           Prefs::GetInt(PIGGY_BANK_DEAL_SHOW_LEVEL_KEY, 0) != highest / LEVELS_PER_DEAL_BAND;
}

bool GoldPiggyBankManager::CanShowSpecialDeal() const {
    if (!piggyBankModel)
        return false;
    const auto dollars = LocalAnalytics::Instance()->GetDollarsInAppPurchase();
    const auto& piggy = *piggyBankModel;
    QelLog::Info(">>IsExpired:{} IsPremiumUser:{} IsLevelValidForSpecialDeal :{} SpecialDealShownWhenHalfFull:{} "
                 "SpecialDealShownWhenFull :{} CollectedCoin:{} MaxCoinToCollect:{}",
                 IsExpired() ? "True" : "False", dollars < 1 ? "True" : "False",
                 IsLevelValidForSpecialDeal() ? "True" : "False", piggy.SpecialDealShownWhenHalfFull ? "True" : "False",
                 piggy.SpecialDealShownWhenFull ? "True" : "False", piggy.Coins, piggy.MaxCoin);
    // The random draw makes two calls in a row able to differ, so ask once and keep the answer.
    if (!QelRandom::getRandomBool() || dollars > 0 || IsExpired() || !IsLevelValidForSpecialDeal())
        return false;
    // Strictly more than half: 126 coins of 250. Once the half-full deal counts as shown, only a
    // full piggy can bring the deal back.
    if (piggy.Coins > piggy.MaxCoin / 2 && !piggy.SpecialDealShownWhenHalfFull)
        return true;
    return piggy.Coins >= piggy.MaxCoin && !piggy.SpecialDealShownWhenFull;
}

// The life of the bank

void GoldPiggyBankManager::Init() {
    notificationId = Prefs::GetInt(PIGGY_BANK_NOTIFICATION_ID_KEY, -1);
    Scenes::loaded.Add(this, &GoldPiggyBankManager::OnSceneLoaded);
    Check();
}

void GoldPiggyBankManager::OnDestroy() {
    QelSingletonUpdater::OnDestroy();
    Scenes::loaded.Remove(this, &GoldPiggyBankManager::OnSceneLoaded);
}

void GoldPiggyBankManager::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/) {
    if (scene && scene->index == Constants::Levels::MAP)
        Check();
}

std::optional<GoldPiggyBankModel> GoldPiggyBankManager::ReadStoredModel() const {
    const auto stored = Prefs::GetString(PIGGY_BANK_MODEL_KEY);
    if (stored.empty())
        return std::nullopt;
    return QelJsonConvert::DeserializeObject<std::optional<GoldPiggyBankModel>>(stored, {}, PIGGY_BANK_MODEL_KEY);
}

void GoldPiggyBankManager::Check() {
    // A closed bank is left as it is. A finished piggy is therefore replaced only after its
    // closing time has run out.
    if (!IsBankOpen()) {
        Log::Warning("Bank is not open remaining Time : {}",
                     QelExtensions::ToQelString(QelEventManager::Instance()->GetTimeRemaining(PIGGY_READY_KEY)));
        return;
    }
    if (Prefs::GetString(PIGGY_BANK_MODEL_KEY).empty()) {
        // Nothing was stored yet, so this is the first piggy: free, and two coins short of full,
        // which the smallest win fills.
        CreateNewPiggyBank(AppConfig::GoldPiggyBankTutorial - 2, AppConfig::GoldPiggyBankTutorial, true);
        return;
    }
    // The store is read only when no model is in memory; otherwise the one in memory counts.
    if (!piggyBankModel)
        piggyBankModel = ReadStoredModel();
    // Both expiry conditions are needed. A piggy without a window also reports itself expired, but
    // its IsExpiredShown is still false, so it is kept. One whose hour has ended is kept too,
    // until CloseBank has closed its last offer.
    if (!piggyBankModel || piggyBankModel->IsCoinCollected ||
        (piggyBankModel->IsExpired() && piggyBankModel->IsExpiredShown)) {
        CreateNewPiggyBank(0, AppConfig::GoldPiggyBankMaxCoins, false);
        return;
    }
    // AddCoins starts the hour when the last coin goes in; this starts it for a full paid piggy
    // that has no window yet. The free piggy gets none and so never runs out.
    if (IsPiggyBankFull() && !IsClosingTimerStart() && !piggyBankModel->IsFree) {
        piggyBankModel->SetAvailability(WINDOW_SECONDS);
        Save();
        Log::Warning("The piggy bank is offered until {}",
                     QelExtensions::ToQelString(piggyBankModel->AvailableDuration));
    }
}

void GoldPiggyBankManager::CreateNewPiggyBank(int startCoin, int maxCoin, bool free) {
    // The whole model is replaced, so the window, the count of offers and the deal flags start
    // afresh with it.
    piggyBankModel = GoldPiggyBankModel(startCoin, maxCoin, free);
    Save();
}

void GoldPiggyBankManager::Save() {
    if (!piggyBankModel)
        return;
    QelJsonConvert::SerializePlayerPrefs(PIGGY_BANK_MODEL_KEY, *piggyBankModel);
    ScheduleNotification();
}

void GoldPiggyBankManager::ScheduleNotification() {
    // A full free piggy has no window, counts as expired here and gets no notification.
    if (!piggyBankModel || !piggyBankModel->IsFull() || piggyBankModel->IsExpired())
        return;
    const auto notifications = LocalNotifications::Instance();
    // Each save comes through here, so the earlier notification is cancelled first; otherwise they
    // would pile up. The id is also kept in the prefs, so that a later run can cancel it.
    if (notificationId != -1)
        notifications->CancelLocalNotification(notificationId);
    const double remaining = GetRemainingAvailability().TotalSeconds();
    if (remaining < LEAST_NOTIFIED_SECONDS)
        return;
    notificationId = notifications->SchedulePiggyBank(static_cast<int>(remaining));
    Prefs::SetInt(PIGGY_BANK_NOTIFICATION_ID_KEY, notificationId);
}

// Coins

void GoldPiggyBankManager::AddCoins(int coins) {
    if (!piggyBankModel || IsPiggyBankFull())
        return;
    // Keeps the amount offered, not what fitted: 6 coins into a piggy with room for 2 are still
    // noted as 6. MultiplyCoinsOnAdSeen counts from this number.
    CoinsToAddAfterGameWin = coins;
    piggyBankModel->AddCoins(coins);
    if (piggyBankModel->IsFull() && !piggyBankModel->IsFree)
        piggyBankModel->SetAvailability(WINDOW_SECONDS);
    Save();
}

int GoldPiggyBankManager::CoinsForWin(int stars) const {
    // Stars outside 1 to 3 are pulled to the nearest entry: 0 stars give 2 coins, as 1 star does,
    // and 3 or more give 6. A happy hour doubles that, so 6 becomes 12.
    const int coins = coinsToAdd[std::clamp(stars - 1, 0, static_cast<int>(coinsToAdd.size()) - 1)];
    return HappyHourManager::Instance()->IsEventLive() ? coins * 2 : coins;
}

void GoldPiggyBankManager::AddCoinsOnGameWin(int stars) {
    AddCoins(CoinsForWin(stars));
}

void GoldPiggyBankManager::MultiplyCoinsOnAdSeen(float multiplier) {
    // Only the difference is added, as the win's own coins are already in. With 3 coins and a
    // multiplier of 1.5 the total is 4.5, rounded up to 5, and 2 more go in.
    const int total = static_cast<int>(std::ceil(static_cast<float>(CoinsToAddAfterGameWin) * multiplier));
    AddCoins(total - CoinsToAddAfterGameWin);
    // AddCoins has just overwritten this with the difference, 2 in the example, so the total of 5
    // is put back.
    CoinsToAddAfterGameWin = total;
}

void GoldPiggyBankManager::SetFullHighlight(bool show) {
    if (!piggyBankModel)
        return;
    piggyBankModel->IsHighlightedForFull = show;
    Save();
}

void GoldPiggyBankManager::ShowTutorial() {
    QelPlayerPrefs::SetBool(PIGGY_BANK_TUTORIAL, true);
}

// Breaking

void GoldPiggyBankManager::BreakFreePiggy() {
    // Whether the piggy may be broken is not asked here; the pop-up does that with CanBreakPiggy
    // before it calls.
    GiftManager::Instance()->GiveGift(
        GiftReward(GiftType::GEMS, AppConfig::GoldPiggyBankTutorial, ReasonLabel::GoldPiggyBankTutorial), {},
        Action([] {}));
    if (piggyBankModel) {
        piggyBankModel->IsHighlightedForFull = true;
        Save();
    }
    // The gems were given above, hence false: true would pay out the piggy's coins a second time.
    OnPiggyPurchaseSuccess(false);
    if (LevelSelectController::HasInstance())
        LevelSelectController::Instance()->EnableMapScrolling(true);
}

void GoldPiggyBankManager::OnPiggyPurchaseSuccess(bool rewardUser) {
    if (!piggyBankModel)
        piggyBankModel = ReadStoredModel();
    if (!piggyBankModel)
        return;
    // The coins must be paid out before the next line replaces the model, which starts again at 0.
    if (rewardUser)
        GiftManager::Instance()->GiveGift(
            GiftReward(GiftType::GEMS, piggyBankModel->Coins, ReasonLabel::GoldPiggyBank));
    CreateNewPiggyBank(0, AppConfig::GoldPiggyBankMaxCoins, false);
    // Raised last, so that listeners find the new paid piggy. The pop-up refuses to close while
    // the piggy is free, and would stay open if it heard this earlier.
    OnPiggyBankPurchased.Raise();
}

void GoldPiggyBankManager::CloseBank() {
    if (!piggyBankModel)
        return;
    const auto timers = QelEventManager::Instance();
    // Closings at counts 0, 1 and 2 each start a four-hour wait. The one at count 3 shuts the bank
    // for 24 hours and marks the piggy as finished, which lets Check replace it afterwards.
    // Callers make sure first that the hour has ended.
    if (piggyBankModel->ExpiredShownNum < LAST_CHANCE_OFFERS) {
        timers->ResetRegisterEventHours(PIGGY_FINAL_OFFER_READY_KEY, BANK_NEXT_OFFER_DURATION_HOUR);
    } else {
        timers->ResetRegisterEventHours(PIGGY_READY_KEY, BANK_CLOSE_DURATION_HOUR);
        piggyBankModel->IsExpiredShown = true;
    }
    ++piggyBankModel->ExpiredShownNum;
    Save();
}

// The deal

void GoldPiggyBankManager::SetBoolForSpecialDealShown() {
    ++specialDealShowCounter;
    if (!piggyBankModel)
        return;
    // For a new piggy in a new run, the first showing only raises the counter, the second marks
    // the half-full deal as shown, and the third marks the full one and stores the level band,
    // which ends the deal for that band.
    if (piggyBankModel->SpecialDealShownWhenHalfFull) {
        piggyBankModel->SpecialDealShownWhenFull = true;
        SetLevelWhenSpecialDealShown();
    } else if (specialDealShowCounter >= 2) {
        piggyBankModel->SpecialDealShownWhenHalfFull = true;
    }
}

void GoldPiggyBankManager::SetLevelWhenSpecialDealShown() {
    Prefs::SetInt(PIGGY_BANK_DEAL_SHOW_LEVEL_KEY, UnlockManager::MaxLevelUnlocked() / LEVELS_PER_DEAL_BAND);
}

// Pop-ups

void GoldPiggyBankManager::ShowPiggyBankUI(Ref<SceneObject> parent) {
    // Turning the pop-up on is enough, as it fills itself in OnEnable. The deal below needs its
    // Show called, since its OnEnable only subscribes.
    if (const auto popup = QelExtensions::OpenUnder(Resources::LoadTemplate("PiggyBankPopup"), parent))
        popup->SetActive(true);
}

void GoldPiggyBankManager::ShowPiggyBankDealUI(Ref<SceneObject> parent) {
    if (const auto popup = QelExtensions::OpenUnder(Resources::LoadTemplate("PiggyBankDeal"), parent))
        if (const auto deal = popup->GetComponent<PiggyBankDeal>())
            deal->Show();
}

} // namespace zorbel
