/*
 * Runs the store page, its tile for a proposed pack, and the marker beside the advertised coin
 * pack. Show subscribes to awarded products, sets up the pass panel, starts the tile and scrolls
 * to the section asked for. The tile waits a moment, settles on one product id and draws its icon,
 * title and price from it, and a tap opens the buy dialog for that same id. When a welcome pack is
 * bought, the page gives the tile a new product and has it drawn again.
 */
#include "store/screens/StoreUI.h"

#include "foundation/QelLog.h"
#include "foundation/storage/InMemoryMap.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "rewards/localgift/LocalGiftUI.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/billing/BillingManager.h"
#include "store/packs/WelcomePackManager.h"
#include "store/screens/BuyDialog.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {

COMPONENT(SpecialPackUI_Store);
COMPONENT(StoreUI);
COMPONENT(SetItemPosition);

namespace {

using Ids = BillingManager::Ids;
using Types = WelcomePackManager::WelcomePackTypes;

constexpr int SPECIAL_PACK_LEVEL = 10;
constexpr float SET_DELAY = 0.2f;

} // namespace

// The page

void StoreUI::Show(bool openCoinPanel, bool openCrossPromoPanel) {
    // Removing first keeps it to one subscription if Show is called again on an open page.
    BillingManager::ProductAwarded.Remove(this, &StoreUI::OnPurchase);
    BillingManager::ProductAwarded.Add(this, &StoreUI::OnPurchase);
    const auto pass = ZidivuvIrirManager::Instance();
    // The pass is offered only between the event's start and end, and only to a player who has not
    // bought it.
    if (zidivuvIrirPanel)
        zidivuvIrirPanel->SetActive(pass->IsEventStarted() && !pass->IsEventEnded() && !pass->IsPassPurchased());
    if (zidivuvIrirCost) {
        zidivuvIrirCost->Set(TextStrings::Get(TextId::ID_BUY));
        if (BillingManager::IsBillingConnected())
            zidivuvIrirCost->Set(BillingManager::GetPrice(Ids::ZIDIVUV_IRIR));
    }
    specialPackPanel->Initialize();
    // The coin panel wins when both flags are set, and with neither the page stays where it is.
    if (openCoinPanel)
        ShowCoinPanel();
    else if (openCrossPromoPanel)
        ShowCrossPromoPanel();
}

void StoreUI::Close() {
    // The subscription from Show is undone only here, so the page has to be left through Close.
    BillingManager::ProductAwarded.Remove(this, &StoreUI::OnPurchase);
    Destroy(Owner());
}

void StoreUI::ShowCoinPanel() {
    scrollRect->SetVerticalNormalizedPosition(0);
}

void StoreUI::ShowCrossPromoPanel() {
    scrollRect->SetVerticalNormalizedPosition(CROSS_PROMO_POSITION);
}

void StoreUI::ShowPassBenefitsPopUp() {
    if (ZidivuvIrirManager::HasInstance())
        ZidivuvIrirManager::Instance()->ShowZidivuvIrirPurchasePopUp();
}

void StoreUI::OnPurchase(const std::string& id) {
    if (id == Ids::ZIDIVUV_IRIR && zidivuvIrirPanel)
        zidivuvIrirPanel->SetActive(false);
    // A welcome pack bought waits its days before it is offered again: the page that sold it offers it no more on
    // its tile. The purchase is on record once its award is done, so the page asks a moment later.
    if (!BillingManager::IsWelcomePack(id))
        return;
    // The id is copied into the callback, as the reference may not last through the delay.
    Tween::Delay(this, SET_DELAY, [this, id] {
        // Checked after the wait, so a tile that shows some other product by then is left alone.
        if (specialPackPanel->productToShow == id) {
            // Set keeps a product that is already there, so the new one has to be written before
            // the call.
            specialPackPanel->productToShow = BuyDialog::GetProbableProductSku();
            specialPackPanel->Set();
        }
    });
}

// The proposed pack

void SpecialPackUI_Store::Initialize() {
    // Level 10 itself still hides the tile, so 11 is the first level to show it. TEST skips the
    // check.
    if (!AppConfig::TEST && UnlockManager::MaxLevelUnlocked() <= SPECIAL_PACK_LEVEL) {
        Owner().SetActive(false);
        return;
    }
    Tween::Delay(this, SET_DELAY, [this] { Set(); });
}

void SpecialPackUI_Store::OnDisable() {
    Tween::CancelAll(this);
}

void SpecialPackUI_Store::Set() {
    // The choice is made only while there is none. A product from the template, an earlier call or
    // OnPurchase stays.
    if (productToShow.empty()) {
        // The map's chosen pack comes first, and the buy dialog is asked only when there is no
        // popup or it has chosen nothing.
        const std::string chosen = ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->SpecialPackId : "";
        productToShow = !chosen.empty() ? chosen : BuyDialog::GetProbableProductSku();
        // With doubled rewards the welcome pack goes under a second id, so the picture, price and
        // purchase below all follow that one.
        if (productToShow == Ids::WELCOME_PACK && WelcomePackManager::Instance()->DoubleUpRewards)
            productToShow = Ids::WELCOME_PACK_1;
    }
    // The shown product is remembered under the object's name, so two tiles of the same name would
    // share one entry.
    const auto memory = InMemoryMap::Instance();
    if (memory->Get<std::string>(Owner().name).value_or("") != productToShow)
        memory->Set(Owner().name, productToShow);
    if (icon)
        if (const Sprite picture = BuyDialog::GetItemIcon(productToShow))
            icon->sprite = picture;
    SetTitle();
    SetPrice();
}

void SpecialPackUI_Store::SetTitle() {
    // The order matters only for welcome packs, which have titles of their own. A product that
    // fits no case, such as a coin pack, is called the daily deal.
    if (BillingManager::IsWelcomePack(productToShow))
        SetTitleForWelcomePack();
    else if (productToShow == Ids::PREMIUM_PACK)
        title->Set(TextStrings::Get(TextId::ID_PREMIUM_PACK));
    else if (productToShow == Ids::CHRISTMAS_PACK)
        title->Set(TextStrings::Get(TextId::ID_CHRISTMAS_PACK));
    else
        title->Set(TextStrings::Get(TextId::ID_DAILY_DEAL));
}

void SpecialPackUI_Store::SetTitleForWelcomePack() {
    const auto welcome = WelcomePackManager::Instance();
    // The default pack is asked about first and hides the session's pack. The title comes from the
    // manager's state, not from productToShow.
    if (welcome->CanShowDefaultPack()) {
        title->Set(TextStrings::Get(TextId::ID_WELCOME_PACK));
        return;
    }
    switch (welcome->activePackForSession) {
    case Types::Ziruvo: title->Set(TextStrings::Get(TextId::ID_ZIRUVO_PACK)); break;
    case Types::Daved: title->Set(TextStrings::Get(TextId::ID_DAVED_PACK)); break;
    case Types::Super: title->Set(TextStrings::Get(TextId::ID_SUPER_PACK)); break;
    case Types::Mega: title->Set(TextStrings::Get(TextId::ID_MEGA_PACK)); break;
    default: title->Set(TextStrings::Get(TextId::ID_WELCOME_PACK));
    }
}

void SpecialPackUI_Store::SetPrice() {
    // Without the store the label keeps its "Buy".
    if (!BillingManager::IsBillingConnected())
        return;
    const auto storePrice = BillingManager::GetPrice(productToShow);
    // An empty price means that the store has none for this id. The label then keeps its text, and
    // the log names the product.
    if (storePrice.empty()) {
        QelLog::Error(Owner().name + " : Invalid sku:" + productToShow);
        return;
    }
    price->Set(storePrice);
}

void SpecialPackUI_Store::OnClick() {
    std::string product = productToShow;
    // A tap can come in the 0.2 seconds before Set has chosen a product. The dialog then opens for
    // GOLD_XL.
    if (product.empty()) {
        QelLog::Error(Owner().name + " Clicking when product id is empty..");
        product = Ids::GOLD_XL;
    }
    BuyDialog::BuyItem(product, {}, {}, false, "InAppButton");
}

// The marker

float SetItemPosition::BottomFor(const std::string& product) {
    if (product == Ids::GOLD_S || product == Ids::GOLD_M)
        return 262;
    if (product == Ids::GOLD_L)
        return 75;
    if (product == Ids::GOLD_XXL)
        return -340;
    // Any other product lands here, GOLD_XL among them, between GOLD_L at 75 and GOLD_XXL at -340.
    return -110;
}

void SetItemPosition::OnEnable() {
    auto& rect = Owner().EnsureRect();
    // Only the bottom edge moves, and the left one is written back unchanged. The pack is asked
    // for at each enabling, so the marker follows a change in what is advertised.
    rect.SetOffsetMin({rect.OffsetMin().x, BottomFor(BuyDialog::GetProbableGoldSku())});
}

} // namespace zorbel
