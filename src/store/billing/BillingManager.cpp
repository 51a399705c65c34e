/*
 * Runs a purchase from the tap to the store's confirmation. `Init` loads the history and connects
 * the listener, `Purchase` locks the manager and asks the store, and the answer comes back to
 * `PurchaseFinished` or `OnPurchaseFailed`. A success is recorded, awarded, reported, stored and
 * only then confirmed, and that order keeps a transaction from being lost or paid twice. The
 * source and event suffix set by `Purchase` stay in members until the answer, so one purchase runs
 * at a time.
 */
#include "store/billing/BillingManager.h"

#include "foundation/QelLog.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/device/QelReachability.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/tweens/QelTween.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/AdjustEventsManager.h"
#include "services/analytics/GoalManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelFirebaseAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/QelLoading.h"
#include "shell/SpriteLoader.h"
#include "shell/dialogs/QelDialog.h"
#include "store/packs/WelcomePackManager.h"

namespace zorbel {

COMPONENT(BillingManager);

namespace {

constexpr const char* CATEGORY = "Purchase";
constexpr int REPORTED_PURCHASES = 5;
/// What is left of a dollar of the price once the store has taken its share.
constexpr double REVENUE_SHARE = 0.7;

} // namespace

// Runs again on every reconnect, since `ForceInit` and the return of the internet both lead here;
// each step must therefore bear being repeated.
void BillingManager::Init() {
    QelSingletonUpdater::Init();
    QelLog::Info("{} Initialize", Owner().name);
    // Read once: the history in memory is always at least as new as the stored one.
    if (!historyLoaded) {
        PastTransactions = TransactionHistory::Load();
        historyLoaded = true;
    }
    // Subscribed before the listener starts, so that an answer given during its `Init` call is
    // heard too.
    iapStoreListener.StoreListenerInitialized.AddOnce(this, &BillingManager::BillingFinished);
    iapStoreListener.Init(GetProductDefinitions());
    iapStoreListener.onPurchaseFail.AddOnce(this, &BillingManager::OnPurchaseFailed);
    iapStoreListener.onPurchaseComplete.AddOnce(this, &BillingManager::PurchaseFinished);
    isCancelDialogVisible = false;
}

void BillingManager::Save() {
    QelSingletonUpdater::Save();
    PastTransactions.Store();
}

void BillingManager::BillingFinished(bool succeeded, AppStore::InitFailure reason) {
    // Either outcome first drops the reconnect hook, and a failure adds it again at the end, so
    // repeated failures do not pile up subscriptions.
    QelReachability::InternetAvailable.Remove(this, &BillingManager::ForceInit);
    if (!IsMe())
        return;
    // A reported success counts only if the store is really connected; otherwise it is handled as
    // a failure, though without a reason to append.
    if (succeeded && IsBillingConnected()) {
        LastConnectionStatus = "Success";
        QelLog::Info("BillingManager: Billing Data Successfully Loaded");
        BillingLoaded.Raise();
        return;
    }
    LastConnectionStatus = "BillingManager: Failure Billing connection ";
    if (!succeeded)
        LastConnectionStatus += " , " + EnumName(reason);
    // Being offline explains the failure and is only a warning. A failure while the network is
    // reachable is logged as an error.
    if (QelReachability::HasInstance() && QelReachability::Instance()->IsReachable())
        QelLog::Error(LastConnectionStatus);
    else
        QelLog::Warn(LastConnectionStatus);
    // The next return of the internet starts `Init` again.
    QelReachability::InternetAvailable.Add(this, &BillingManager::ForceInit);
}

void BillingManager::Purchase(const std::string& localId, const std::string& source) {
    if (isProcessing) {
        QelLog::Error("BillingManager is still processing and you are trying to buy item");
        return;
    }
    QelLog::Info("{} Purchase {}", Owner().name, localId);
    // The suffix separates welcome pack events by the place they were bought from, but only while
    // the default pack cannot be shown. With the source "Map", "WelcomePack" is then reported as
    // "WelcomePack_Map"; other products keep their plain id.
    suffixForPurchaseEvent.clear();
    if (IsWelcomePack(localId) && !WelcomePackManager::Instance()->CanShowDefaultPack())
        suffixForPurchaseEvent = "_" + source;
    QelGoogleAnalytics::Client()->SendEventHit(CATEGORY, localId + suffixForPurchaseEvent, "Start");

    isProcessing = true;
    if (QelLoading::HasInstance())
        QelLoading::Instance()->Show();
    // The timer keeps this purchase's number and acts only if it is still current. The first
    // purchase takes 1, its answer moves the counter to 2 and the next purchase takes 3; the first
    // timer then compares 1 with 3 and leaves the second purchase locked.
    const int release = ++processingTween;
    QelTween::Instance()->Delay(RESET_PROCESSING_TIME, [self = Ref<BillingManager>(this), release] {
        if (self && self->processingTween == release)
            self->ResetProcessing();
    });

    // Set before the store is asked, because the answer's report reads it.
    purchaseSource = source;
    iapStoreListener.BuyProductID(localId);
}

void BillingManager::ResetProcessing() {
    // Moving the counter makes a waiting timer stale, so it cannot release a purchase started
    // later.
    ++processingTween;
    isProcessing = false;
    if (QelLoading::HasInstance())
        QelLoading::Instance()->Hide(false);
}

void BillingManager::RestorePurchases() {
    if (HasInstance())
        Instance()->iapStoreListener.RestoreTransactions();
}

void BillingManager::Reload() {
    QelLog::Info("{}Reloading inventory ", Owner().name);
    RestorePurchases();
}

std::string BillingManager::GetTransactionStr(const AppStore::Purchase* purchase) {
    return purchase ? purchase->transactionId + " : " + purchase->product.definition.id : " Null ";
}

std::string BillingManager::GetTransactionStr(const QelPurchaseEventArgs* purchase) {
    return purchase ? purchase->ToString() : " Null ";
}

// Handles a paid delivery, which may also be one the store repeats. The streak flags, the record,
// the award, the report and the save depend on each other in this order.
void BillingManager::PurchaseFinished(const AppStore::Purchase& purchase) {
    QelLog::Warn("QelBillingManager PurchaseFinished: {}", GetTransactionStr(&purchase));
    // The lock goes first, so the player can go on whether or not the award below gives anything.
    ResetProcessing();
    const std::string localId = purchase.product.definition.id;
    QelLog::Info("{}[Success] Product {} purchased and consumed.", Owner().name, localId);

    // Both flags must be read before this purchase enters the history. After three "GemSmall", a
    // "GemMedium" finds the streak whole; once recorded, it would itself be the newest coin pack
    // and break it.
    IsSmallConsecutive = CanGiveSmallPackSale();
    IsMediumConsecutive = CanGiveMediumPackSale();
    PastTransactions.UpdatePurchasedTransactions(purchase.transactionId, localId);

    // `ProductId` holds the store's name of the product, while `ProductName` and `LocalProductId`
    // hold the game's own id, by which `Award` chooses the gifts.
    const QelPurchaseEventArgs record{.CurrentLevel = QelGoogleAnalytics::GetCurrentOrMaxLevel(),
                                      .MaxLevel = QelGoogleAnalytics::GetMaxLevel(),
                                      .ProductId = purchase.product.definition.storeSpecificId,
                                      .ProductName = localId,
                                      .CurrencyCode = purchase.product.isoCurrencyCode,
                                      .TransactionId = purchase.transactionId,
                                      .LocalProductId = localId,
                                      .Amount = purchase.product.price,
                                      .PurchasedProductType = static_cast<int>(purchase.product.definition.type)};
    QelLog::Dbg(">>>ProductId :{} transactionid :{}", localId, purchase.transactionId);
    // A delivery that was paid before is neither revenue nor a new purchase date.
    if (Award(record)) {
        QelGoogleAnalytics::Client()->SendEventHit(CATEGORY, localId + suffixForPurchaseEvent, purchase.transactionId);
        ReportPurchase(purchase, record);
    }
    // In the frame of the award, so that the save holds both or neither; the store is told once a write holding them
    // has succeeded. A kill before that has the store deliver it again, and the history refuse it if it was stored; a
    // save that cannot be written keeps the store delivering it until one can.
    PastTransactions.Store();
    // The id is captured by value, since the callback may run after `purchase` is gone.
    Prefs::WhenStored(
        [transactionId = purchase.transactionId] { AppStore::Get().ConfirmPendingPurchase(transactionId); });
}

// Runs only after `Award` has given something, so a repeated delivery sends no revenue. It relies
// on `Award` having marked the transaction already.
void BillingManager::ReportPurchase(const AppStore::Purchase& purchase, const QelPurchaseEventArgs& record) {
    const std::string& localId = record.LocalProductId;
    const std::string& currency = record.CurrencyCode;
    const double revenue = record.Amount;
    // An unreadable receipt only keeps the attribution service from hearing of it.
    if (const auto payload = ParseReceipt(purchase.receipt)) {
        const std::string token = AdjustEventsManager::adjustIAPEvent();
        AdjustEventsManager::CallRevenueEvent(token, revenue, currency, *payload);
        AdjustEventsManager::CallCustomEvent(token, "iap_purchase", AdjustEventsManager::message("does purchase"));
    }

    if (LocalAnalytics::HasData())
        LocalAnalytics::Instance()->LocalData().LastPurchasedDate = UnbiasedTime::UtcNow();
    // Underground builds stop here: the attribution service and the purchase date are served, the
    // revenue reports below are not sent.
    if (QelLibSetting::IsAmazonUnderground())
        return;
    // The present transaction is already marked as awarded, so a first purchase counts as 1, not
    // 0.
    const auto count = static_cast<int>(PastTransactions.Awarded().size());
    const int tier = GetTier(localId);
    const auto analytics = QelGoogleAnalytics::Client();
    // Only the early purchases get an event of their own, from "Purchase_1" to "Purchase_5".
    if (count <= REPORTED_PURCHASES) {
        analytics->SendEventHit(fmt::format("Purchase_{}", count), localId,
                                "Level_" + QelExtensions::ToLevelString(QelGoogleAnalytics::GetCurrentOrMaxLevel()),
                                tier);
        QelFirebaseAnalytics::SendPurchaseHit(count, localId, tier, "Normal");
    }
    const std::string affiliation = QelLibSetting::IsAmazon() ? "Amazon" : Device::PlatformName();
    analytics->SendTransactionHit(record.TransactionId, affiliation, currency, static_cast<float>(revenue), 0, 0);
    analytics->SendItemHit(record.TransactionId, record.Title, localId, static_cast<float>(revenue), 1, purchaseSource,
                           currency);
    // Unlike the hits above, which use the store's price and currency, the goal gets the tier in
    // whole dollars. A tier of 5 is passed as 3.5 after the store's share, and the last argument
    // marks a first purchase.
    GoalManager::Instance()->IapPaid(record.TransactionId, localId, record.Title, purchaseSource, tier * REVENUE_SHARE,
                                     tier, count == 1);
}

void BillingManager::OnPurchaseFailed(const AppStore::Product& product, AppStore::PurchaseFailure reason) {
    purchaseSource.clear();
    const std::string& localId = product.definition.id;
    QelLog::Info("{} purchase Failed :{}", localId, EnumName(reason));
    // The reason is joined straight to the name, so a cancelled "GemSmall" is reported as
    // "GemSmallUserCancelled".
    QelGoogleAnalytics::Client()->SendEventHit(CATEGORY, localId + suffixForPurchaseEvent + EnumName(reason),
                                               "Cancelled");
    // The dialog waits half a second, and the manager may be gone by then.
    QelTween::Instance()->Delay(0.5f, [self = Ref<BillingManager>(this)] {
        if (self)
            self->ShowCancelPurchaseDialog();
    });
    // Cleared only now, because the event above still needed it.
    suffixForPurchaseEvent.clear();
}

void BillingManager::ShowCancelPurchaseDialog() {
    // Several failures in a row share one dialog.
    if (isCancelDialogVisible || !QelDialog::HasInstance())
        return;
    const auto dialog = QelDialog::Instance()->Show(
        {.text = TextStrings::Get(TextId::ID_NO_CHARGE),
         .title = TextStrings::Get(TextId::ID_PURCHASE_FAILED),
         .showClose = true,
         .icon = SpriteLoader::HasInstance() ? SpriteLoader::Instance()->others.purchaseFailed : Sprite(),
         .showEffect = TweenMe::ShowEffect::Scale0to1,
         .pivot = QelPivot::None});
    if (!dialog)
        return;
    // Set only once a dialog exists; otherwise no closing would ever clear it and later failures
    // would stay silent.
    isCancelDialogVisible = true;
    dialog->SubscribeClosed(this, [this](const std::string&) { isCancelDialogVisible = false; });
}

} // namespace zorbel
