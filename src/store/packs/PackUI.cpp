/*
 * Fills the welcome pack's pop-up from the rewards of a product and brings it in with its tween.
 * Show writes the counts, lives, coins and price, hooks up the buy button and the subscriber, and
 * starts the tween last, when everything stands. Buying and closing both go through Report and
 * then DestroyPopUp, and the flag they share lets one answer out per pop-up.
 */
#include "store/packs/PackUI.h"

#include "foundation/QelLog.h"
#include "foundation/ui/dialogs/QelDialogButton.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"
#include "store/billing/BillingManager.h"
#include "store/packs/WelcomePackManager.h"

namespace zorbel {

COMPONENT(PackUI);

namespace {

std::string Times(int count) {
    return "x" + QelStringLib::getNumberString(count, true);
}

// Without an image nothing happens, and without the loader the image keeps the sprite it has.
void SetIcon(const MaybeRef<Image>& image, BoostType boost) {
    if (image && SpriteLoader::HasInstance())
        image->sprite = SpriteLoader::Instance()->GetBoostIconSprite(boost);
}

} // namespace

void PackUI::OnCreate() {
    tweener = GetComponent<PlaneTweener>();
}

void PackUI::Show(const std::string& productId, Subscriber subscriber) {
    const auto reward = BillingManager::Instance()->GetRewardNumber(productId, false);
    SetIcon(bomb, BoostType::Bomb);
    SetIcon(colorful, BoostType::Magic);
    SetIcon(fireball, BoostType::Fireball);
    // The freeze slot carries the snake boost, in its icon and its count alike.
    SetIcon(freeze, BoostType::Snake);
    bombCountTxt->Set(Times(reward.Bomb));
    magicCountTxt->Set(Times(reward.Colorful));
    fireballCountTxt->Set(Times(reward.Fireball));
    freezeCountTxt->Set(Times(reward.Snake));
    mylivesCountTxt->Set(QelStringLib::getNumberString(ItemManager::CapOfLife(), true));
    rewardLivesCountTxt->Set("+" + QelStringLib::getNumberString(reward.Hearts, true));
    const int coinsADay = AppConfig::GetFreeCoinsForWelcomePackBuyers();
    const int days = AppConfig::GetDaysForFreeCoinsForWelcomePackBuyers();
    if (coinsTxt)
        coinsTxt->Set(std::to_string(coinsADay));
    // The text takes the total first and then the days: 50 coins a day for 7 days read as 350 and
    // 7.
    if (coinsInfoTxt)
        coinsInfoTxt->Set(Format(TextStrings::GetForCount(TextId::ID_GET_COINS, days), coinsADay * days, days));

    // The word Buy stays on the button when billing is not connected or the store gives an empty
    // price.
    std::string price = TextStrings::Get(TextId::ID_BUY);
    if (BillingManager::IsBillingConnected())
        if (auto storePrice = BillingManager::GetPrice(productId); !storePrice.empty())
            price = std::move(storePrice);
    // The button's callback holds a reference and tests it, so a press after the pop-up has gone
    // does nothing.
    buyButton->Set(price, [self = Ref(this)](const std::string& text) {
        if (self)
            self->PurchasePack(text);
    });
    WelcomePackManager::Instance()->SetPackSeen();
    SubscribeClosed(nullptr, std::move(subscriber));
    tweener->Show();
}

void PackUI::SubscribeClosed(const Object* owner, Subscriber subscriber) {
    if (subscriber)
        Closed.Add(owner, std::move(subscriber));
}

void PackUI::PurchasePack(const std::string& text) {
    Log::Info(">>>Purchase pack");
    Report(text);
    DestroyPopUp();
}

void PackUI::ClosePressed() {
    Report("");
    DestroyPopUp();
}

void PackUI::Report(const std::string& text) {
    // The flag is set before the event is raised, so neither a second press while the pop-up
    // closes nor a subscriber that leads back here reports twice.
    if (!std::exchange(reported, true))
        Closed.Raise(text);
}

void PackUI::DestroyPopUp() {
    tweener->CloseDestroy();
}

} // namespace zorbel
