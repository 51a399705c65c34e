/*
 * Leads a purchase from a tapped item to the billing manager, and suggests which product to offer.
 * BuyItem checks the connection, settles the product and its price, picks a dialog and leaves the
 * purchase to the callback that runs when that dialog closes; BuyOnSheet goes to billing without a
 * dialog of its own. The GetItem lookups supply default texts and pictures by product id, and the
 * GetProbable ones choose an id from past spending, progress and chance. Where game time is
 * stopped for a dialog, its close callback has to start it again.
 */
#include "store/screens/BuyDialog.h"

#include "accounts/Communicator.h"
#include "events/SeasonalPackManager.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelReachability.h"
#include "foundation/loop/TimeScalor.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Random.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/SpriteLoader.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/dialogs/QelDialog.h"
#include "store/billing/BillingManager.h"
#include "store/packs/QelPackDialogUI.h"
#include "store/packs/WelcomePackManager.h"

namespace zorbel {
namespace {

using Ids = BillingManager::Ids;

constexpr const char* PACK_DIALOG = "QelDialogPackUIPopUp";
constexpr const char* GEM_IDS[] = {Ids::GOLD_S, Ids::GOLD_M, Ids::GOLD_L, Ids::GOLD_XL, Ids::GOLD_XXL};
constexpr const char* LEVEL_UP_IDS[] = {Ids::LEVELUP_1, Ids::LEVELUP_2, Ids::LEVELUP_5, Ids::LEVELUP_10};

bool IsIn(const std::string& id, std::span<const char* const> ids) {
    return std::ranges::any_of(ids, [&](const char* each) { return id == each; });
}

bool IsSeasonalPack(const std::string& id) {
    return id == Ids::PREMIUM_PACK || id == Ids::INDEPENDENCE_PACK || id == Ids::CHRISTMAS_PACK;
}

/// Buys when the dialog closes on the button that carries the price, and gives time back if it was stopped.
IQelDialog::Subscriber PriceConfirm(const std::string& id, const std::string& source, const std::string& buyText,
                                    bool stopTime) {
    // The flag sits behind a shared pointer so that copies of this callback share it. A second
    // close report then neither buys twice nor starts time twice.
    return [id, source, buyText, stopTime, done = std::make_shared<bool>(false)](const std::string& pressed) {
        if (std::exchange(*done, true))
            return;
        // The button is recognised by its text, so the dialog must show exactly the price string
        // given here. An empty string means that it closed without a choice.
        if (!pressed.empty() && pressed == buyText) {
            if (BillingManager::IsBillingConnected())
                BillingManager::Instance()->Purchase(id, "BuyDialog." + source);
            else
                QelLog::Dbg("IAP Not Initilized yet");
        }
        // Time starts again whether or not anything was bought.
        if (stopTime)
            TimeScalor::Instance()->StartTime();
    };
}

// Lets the caller adjust the open dialog, then ties the close callback to it.
template <class View>
void HandOver(Ref<View> dialog, const std::function<void(IQelDialog&)>& onPopUpFetch,
              const IQelDialog::Subscriber& onClosed) {
    if (!dialog) {
        // With no dialog, nothing would ever report a close. Calling back with an empty string
        // buys nothing but still releases the stopped time.
        onClosed({});
        return;
    }
    if (onPopUpFetch)
        onPopUpFetch(*dialog);
    dialog->SubscribeClosed(BuyDialog::Instance().Get(), onClosed);
}

} // namespace

// Returns true when the device is offline and the caller should give up, the message having been
// requested; false means carry on.
bool BuyDialog::ShowEnableInternet() {
    if (QelReachability::Instance()->IsReachable())
        return false;
    QelDialog::Instance()->Show(
        {.text = TextStrings::Get(TextId::ID_NO_INTERNET),
         .title = Communicator::GAME_NAME,
         .icon = SpriteLoader::HasInstance() ? SpriteLoader::Instance()->others.warningIcon : Sprite()});
    return true;
}

// Returns true when the purchase cannot go on now. A missing connection is reported first, since
// asking for billing would be pointless without it.
bool BuyDialog::ShowEnableBilling(bool stopTime) {
    if (BillingManager::IsBillingConnected())
        return false;
    if (ShowEnableInternet())
        return true;

    const auto dialog = QelDialog::Instance()->Show(
        {.text = TextStrings::Get(TextId::ID_ENABLE_IAP), .title = TextStrings::Get(TextId::ID_ENABLE_BILLING)});
    // Leaving before StopTime matters: without a dialog no close would start time again.
    if (!dialog)
        return true;
    if (stopTime)
        TimeScalor::Instance()->StopTime();
    // However the dialog is closed, billing is asked to initialise again, so that a later attempt
    // may find it connected.
    dialog->SubscribeClosed(BillingManager::Instance().Get(), [stopTime](const std::string&) {
        if (stopTime)
            TimeScalor::Instance()->StartTime();
        BillingManager::Instance()->ForceInit();
    });
    return true;
}

void BuyDialog::BuyOnSheet(const std::string& itemSku, const std::string& source) {
    if (ShowEnableBilling(false))
        return;
    if (BillingManager::IsBillingConnected())
        BillingManager::Instance()->Purchase(itemSku, source);
    else
        QelLog::Dbg("IAP Not Initilized yet");
}

// Offers one product in the dialog that suits it. An empty title or message is replaced by the
// product's default, and `source` travels on to the purchase call.
void BuyDialog::BuyItem(const std::string& itemSku, const std::string& title, const std::string& message, bool stopTime,
                        const std::string& source, QelPivot pivot, bool isLevelUp,
                        const std::function<void(IQelDialog&)>& onPopUpFetch) {
    if (ShowEnableBilling(stopTime))
        return;
    std::string id = itemSku;
    // Either welcome pack id is replaced by the one that matches the current reward setting,
    // before price, reward and purchase are looked up, so that all of them speak of the same
    // product.
    if (BillingManager::IsWelcomePack(id))
        id = WelcomePackManager::Instance()->DoubleUpRewards ? Ids::WELCOME_PACK_1 : Ids::WELCOME_PACK;
    const std::string price = BillingManager::GetPrice(id);
    // No price means that nothing can be offered. This return comes before time is stopped, so
    // there is nothing to undo.
    if (price.empty()) {
        QelLog::Error("{} : Invalid sku:{}", Instance()->Owner().name, id);
        return;
    }
    const std::string shownTitle = title.empty() ? GetItemTitle(id) : title;
    const std::string shownMessage = message.empty() ? GetItemDescription(id) : message;
    // From here on each path must pass on a PriceConfirm with the same `stopTime`, as that
    // callback is what starts time again.
    if (stopTime)
        TimeScalor::Instance()->StopTime();

    const auto welcomePacks = WelcomePackManager::Instance();
    // This route leaves the dialog to the pack manager, so the title, message, pivot and
    // `onPopUpFetch` are not used. The purchase source becomes the active pack's name instead of
    // the caller's.
    if (BillingManager::IsWelcomePack(id) && !welcomePacks->CanShowDefaultPack()) {
        const std::string packName = EnumName(welcomePacks->activePackForSession);
        welcomePacks->ShowPack(id, PriceConfirm(id, packName, price, stopTime));
        return;
    }
    const Currency reward = BillingManager::Instance()->GetRewardNumber(id, false);
    const auto onClosed = PriceConfirm(id, source, price, stopTime);
    // A build without the pack dialog sells a pack on the plain one.
    const bool hasPackDialog = PopUpAssetLoader::GetWelcomePackPopup(PACK_DIALOG).Get() != nullptr;
    // Both conditions are needed: a pack whose dialog cannot be loaded falls through to the plain
    // one below, with the same callback.
    if ((BillingManager::IsWelcomePack(id) || IsSeasonalPack(id)) && hasPackDialog) {
        HandOver(QelDialog::Instance()->ShowBuyPack({.theme = GetTheme(id),
                                                     .icon = GetItemIcon(id),
                                                     .text = shownMessage,
                                                     .toReward = reward,
                                                     .title = shownTitle,
                                                     .buttonsText = price,
                                                     .pivot = pivot}),
                 onPopUpFetch, onClosed);
        return;
    }
    // Anything but a gold pack has a bonus of 0, which also hides the ribbon.
    const int bonus = GetBonusCoin(id);
    HandOver(QelDialog::Instance()->ShowBuy({.icon = GetItemIcon(id),
                                             .title = shownTitle,
                                             .description = shownMessage,
                                             .price = price,
                                             .toReward = reward,
                                             .bonusCoin = std::to_string(bonus),
                                             .showRibbon = bonus > 0,
                                             .pivot = pivot,
                                             .hostAnimName = isLevelUp ? "" : "free treasure"}),
             onPopUpFetch, onClosed);
}

// Finds the title by group first and by single pack after that. An unknown id is logged and gives
// an empty title, so a new product needs a branch here as well as in the description and icon
// lookups.
std::string BuyDialog::GetItemTitle(const std::string& localId) {
    if (IsIn(localId, GEM_IDS))
        return TextStrings::Get(TextId::ID_GOLD);
    if (IsIn(localId, LEVEL_UP_IDS))
        return TextStrings::Get(TextId::ID_LEVEL_UP);
    if (BillingManager::IsWelcomePack(localId))
        return TextStrings::Get(TextId::ID_WELCOME_PACK);
    if (localId == Ids::PREMIUM_PACK)
        return TextStrings::Get(TextId::ID_PREMIUM_PACK);
    if (localId == Ids::INDEPENDENCE_PACK)
        return TextStrings::Get(TextId::ID_INDEPENDENCE_PACK);
    if (localId == Ids::CHRISTMAS_PACK)
        return TextStrings::Get(TextId::ID_CHRISTMAS_PACK);
    QelLog::Error("{} has no title in Buydialog.GetItemTitle", localId);
    return {};
}

std::string BuyDialog::GetItemDescription(const std::string& localId) {
    // The text names the base amount; the sale's extra is passed to the dialog separately as the
    // bonus.
    if (IsIn(localId, GEM_IDS))
        return TextStrings::GetFmt(TextId::ID_GET_GOLD, BillingManager::Instance()->GetBaseGems(localId));
    if (IsIn(localId, LEVEL_UP_IDS))
        return TextStrings::Get(TextId::ID_LEVEL_UP_DESCRIPTION);
    if (BillingManager::IsWelcomePack(localId))
        return TextStrings::Get(TextId::ID_WELCOME_PACK_DESC);
    if (localId == Ids::PREMIUM_PACK)
        return TextStrings::Get(TextId::ID_PREMIUM_PACK_DESC);
    if (localId == Ids::INDEPENDENCE_PACK)
        return TextStrings::Get(TextId::ID_INDEPENDENCE_PACK_DESC);
    if (localId == Ids::CHRISTMAS_PACK)
        return TextStrings::Get(TextId::ID_CHRISTMAS_PACK_DESC);
    QelLog::Error("{} has no description in Buydialog.GetItemDescription", localId);
    return {};
}

Sprite BuyDialog::GetItemIcon(const std::string& localId) {
    if (!SpriteLoader::HasInstance())
        return {};
    const auto sprites = SpriteLoader::Instance();
    const auto& gems = sprites->inAppItems;
    const auto& packs = sprites->packSprites;
    // The table holds pointers, so only the sprite that matches is copied. Both welcome ids share
    // one picture.
    const std::pair<const char*, const Sprite*> icons[] = {
        {Ids::GOLD_S, &gems.goldSmall},
        {Ids::GOLD_M, &gems.goldMedium},
        {Ids::GOLD_L, &gems.goldLarge},
        {Ids::GOLD_XL, &gems.goldExtraLarge},
        {Ids::GOLD_XXL, &gems.goldExtraExtraLarge},
        {Ids::WELCOME_PACK, &packs.welcome},
        {Ids::WELCOME_PACK_1, &packs.welcome},
        {Ids::PREMIUM_PACK, &packs.premium},
        {Ids::INDEPENDENCE_PACK, &packs.independence},
        {Ids::CHRISTMAS_PACK, &packs.christmas},
    };
    for (const auto& [id, icon] : icons)
        if (localId == id)
            return *icon;
    // The level-up products share the first sprite of the list. If that list is empty, the lookup
    // ends in the error below.
    if (IsIn(localId, LEVEL_UP_IDS) && !sprites->itemSprites.levelUp.empty())
        return sprites->itemSprites.levelUp.front();
    QelLog::Error("{} has no Icon in Buydialog.GetItemIcon", localId);
    return {};
}

PackType BuyDialog::GetTheme(const std::string& localId) {
    // The cast carries the number over unchanged, so the values returned by GetPack must line up
    // with PackType. A product without a pack gets the welcome theme.
    const auto pack = static_cast<PackType>(BillingManager::GetPack(localId));
    return pack == PackType::NONE ? PackType::WELCOME : pack;
}

int BuyDialog::GetBonusCoin(const std::string& localId) {
    if (!IsIn(localId, GEM_IDS))
        return 0;
    const auto billing = BillingManager::Instance();
    // If a pack's base is 100 and its reward is now 110, the bonus is 10; with equal amounts it is
    // 0.
    return billing->GetRewardNumber(localId, false).Gold - billing->GetBaseGems(localId);
}

std::string BuyDialog::GetProbableGoldSku() {
    constexpr int SMALL_SPENDER_DOLLARS = 6;
    constexpr int BIG_SPENDER_DOLLARS = 20;

    const auto dollars = LocalAnalytics::Instance()->GetDollarsInAppPurchase();
    if (dollars < SMALL_SPENDER_DOLLARS)
        return Ids::GOLD_M;
    // Spending of 6 or more reaches this draw. At 6 dollars the result is GOLD_XL or GOLD_L, at 20
    // it is GOLD_XL or GOLD_XXL.
    if (Random::Range(0, 2) == 0)
        return Ids::GOLD_XL;
    return dollars < BIG_SPENDER_DOLLARS ? Ids::GOLD_L : Ids::GOLD_XXL;
}

// Draws from a list in which a product appears once per ticket, so more tickets mean better odds.
// With the welcome pack and the three gold packs there are 8 entries, 5 of them the welcome pack;
// a Christmas pack on top makes 18, 10 of them its own.
std::string BuyDialog::GetProbableProductSku() {
    constexpr int PACK_TICKETS = 5, SEASON_TICKETS = 10;
    std::vector<std::string> candidates;
    const auto add = [&](const char* id, int tickets) { candidates.insert(candidates.end(), tickets, id); };
    // Packs enter the draw only when both boosts are unlocked; before that the gold packs are the
    // whole list.
    if (UnlockManager::IsUnlocked(BoostType::Bomb) && UnlockManager::IsUnlocked(BoostType::Magic)) {
        const auto welcome = WelcomePackManager::Instance();
        const auto seasons = SeasonalPackManager::HasInstance() ? SeasonalPackManager::Instance() : nullptr;
        // Premium follows only once the welcome pack is bought, and either manager's record of
        // that is enough. A welcome pack that is neither available nor bought adds nothing.
        if (welcome->CanEnablePack(false))
            add(Ids::WELCOME_PACK, PACK_TICKETS);
        else if (welcome->IsPackPurchased() || (seasons && seasons->IsPackPurchased(PackType::WELCOME)))
            add(Ids::PREMIUM_PACK, PACK_TICKETS);
        if (seasons && seasons->IsChristmas() && !seasons->IsPackPurchased(PackType::CHRISTMAS))
            add(Ids::CHRISTMAS_PACK, SEASON_TICKETS);
        if (seasons && seasons->IsIndependence() && !seasons->IsPackPurchased(PackType::INDEPENDENCE))
            add(Ids::INDEPENDENCE_PACK, SEASON_TICKETS);
    }
    // These are added unconditionally, which keeps the list from being empty when the index is
    // drawn.
    for (const char* id : {Ids::GOLD_XXL, Ids::GOLD_XL, Ids::GOLD_L})
        add(id, 1);
    // The upper bound is the list's size, one past the last index, so this relies on Range leaving
    // its upper bound out.
    return candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

std::string BuyDialog::GetProbableLevelUpSku() {
    constexpr int SMALL_SPENDER_DOLLARS = 6, BIG_SPENDER_DOLLARS = 25;
    const auto dollars = LocalAnalytics::Instance()->GetDollarsInAppPurchase();
    if (dollars < SMALL_SPENDER_DOLLARS)
        return Ids::LEVELUP_1;
    // Exactly 25 dollars still gives LEVELUP_2, as the test is strict; LEVELUP_10 is not suggested
    // at any spending.
    return dollars > BIG_SPENDER_DOLLARS ? Ids::LEVELUP_5 : Ids::LEVELUP_2;
}

} // namespace zorbel
