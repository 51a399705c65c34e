/*
 * Draws a shop tile, counts its coins up to the sale's, and passes a tap on to the store's own
 * sheet. Refresh is the centre: enabling the tile, a new product id and the BillingLoaded event
 * all lead to it. It sets the state without a sale and schedules ShowIAPSale. tweenId holds the
 * one step under way, first the delay and then the count, so that a new Refresh or a disable can
 * cancel either.
 */
#include "store/screens/InAppItem.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "localization/TextStrings.h"
#include "platform/device/Device.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "shell/PopupCanvas.h"
#include "store/billing/BillingManager.h"
#include "store/billing/QelBillingSettings.h"
#include "store/sales/SaleItem.h"
#include "store/sales/SaleManager.h"
#include "store/screens/BuyDialog.h"
#include "store/screens/ShopUI.h"

#include <algorithm>

namespace zorbel {

COMPONENT(InAppItem);
COMPONENT(BuyDiamondButton);
COMPONENT(RestoreButtonIos);

namespace {

constexpr float COINS_PER_SECOND = 100, SHORTEST_COUNT = 1.5f, LONGEST_COUNT = 4;
constexpr const char* DEFAULT_SOURCE = "Shop";

} // namespace

float InAppItem::CountSeconds(int preSale, int sale) {
    // 250 extra coins take 2.5 seconds. 50 would take half a second and are held at 1.5, and 1000
    // would take ten and are held at 4.
    return std::clamp(static_cast<float>(sale - preSale) / COINS_PER_SECOND, SHORTEST_COUNT, LONGEST_COUNT);
}

void InAppItem::OnCreate() {
    QelButtonInteractable::OnCreate();
    time = CLICK_LOCK_SECONDS;
}

void InAppItem::OnEnable() {
    QelButtonInteractable::OnEnable();
    BillingManager::BillingLoaded.AddOnce(this, &InAppItem::Refresh);
    Refresh();
    // Hidden only on enabling. A later Refresh leaves the badge as it is until the sale sets it
    // anew.
    if (hangerDiscount)
        hangerDiscount->Owner().SetActive(false);
}

void InAppItem::OnDisable() {
    QelButtonInteractable::OnDisable();
    BillingManager::BillingLoaded.Remove(this, &InAppItem::Refresh);
    Tween::Cancel(std::exchange(tweenId, std::nullopt));
}

void InAppItem::ShowPreSale(bool shown) {
    if (!preSaleCount)
        return;
    preSaleCount->Owner().SetActive(shown);
    if (const auto parent = preSaleCount->Owner().Parent())
        parent->SetActive(shown);
}

void InAppItem::Refresh() {
    ShowPreSale(false);
    // This text stands until the store is connected and has a price for the product.
    price->Set(TextStrings::Get(TextId::ID_BUY));
    // Without a picture for the product, the image keeps the one it has.
    if (icon)
        if (const Sprite sprite = BuyDialog::GetItemIcon(productId))
            icon->sprite = sprite;
    if (BillingManager::IsBillingConnected()) {
        if (const std::string text = BillingManager::GetPrice(productId); !text.empty()) {
            // Off and on again, so that its layout is made anew for the new text.
            price->Owner().SetActive(false);
            price->Set(text);
            price->Owner().SetActive(true);
        }
    }
    if (BillingManager::HasInstance())
        count->Set(std::to_string(BillingManager::Instance()->GetOrigRewardNumber(productId).Gold));
    // A second Refresh can come before the first one's delay or count is over. Without this, both
    // would go on and write to the same labels.
    Tween::Cancel(tweenId);
    tweenId = Tween::DelayUnbound(this, SALE_DELAY_SECONDS, [this] { ShowIAPSale(); }).SetRealTime().Id();
}

void InAppItem::ShowIAPSale() {
    // The delay has fired, so its id is spent, and the returns below must not leave it behind.
    tweenId.reset();
    if (!SaleManager::HasInstance() || !SaleManager::Instance()->CanShowSaleInShop())
        return;
    const auto billing = BillingManager::Instance();
    if (hangerDiscount)
        hangerDiscount->SetSale(billing->GetDiscountPercentage(productId, false));
    const int preSale = billing->GetOrigRewardNumber(productId).Gold;
    const int sale = billing->GetRewardNumber(productId, false).Gold;
    if (preSaleCount) {
        preSaleCount->Set(std::to_string(preSale));
        ShowPreSale(true);
    }
    // The count takes over tweenId from the delay, so OnDisable can stop it halfway. The cast
    // keeps the label to whole coins on the way.
    tweenId = Tween::Value(this, static_cast<float>(preSale), static_cast<float>(sale), CountSeconds(preSale, sale),
                           [this](float shown) { count->Set(std::to_string(static_cast<int>(shown))); })
                  .SetRealTime()
                  .Id();
}

void InAppItem::ActivateHangers() {
    if (hangerDiscount)
        hangerDiscount->SetSale(BillingManager::Instance()->GetDiscountPercentage(productId, true));
}

void InAppItem::OnClick() {
    QelButtonInteractable::OnClick();
    QelLog::Info("Buying item: {}SKU {}", productId, QelBillingExtensions::Sku(productId));
    // The tile buys for where the coin shop was opened from; a tile elsewhere, as on the store page, for the shop.
    const std::string source = ShopUI::HasInstance() ? ShopUI::Instance()->ShopSource() : std::string();
    // The source is also empty when the coin shop exists but was closed, because closing clears
    // it.
    BuyDialog::BuyOnSheet(productId, source.empty() ? DEFAULT_SOURCE : source);
}

void BuyDiamondButton::OnClick() {
    QelButtonInteractable::OnClick();
    // The last argument is openNewShop, which the life shop passes as false.
    if (PopupCanvas::HasInstance())
        PopupCanvas::Instance()->Show(PopupCanvas::PopupType::DIAMOND_SHOP, {}, QelPivot::None, true);
}

void RestoreButtonIos::OnCreate() {
    QelButtonInteractable::OnCreate();
    // The button removes its whole object on every platform but iOS.
    if (!Device::IsIos())
        Destroy(Owner());
}

void RestoreButtonIos::OnClick() {
    QelButtonInteractable::OnClick();
    BillingManager::RestorePurchases();
}

} // namespace zorbel
