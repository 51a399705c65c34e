/*
 * Fills a bundle's tile in one pass: icons first, then the price, then the amounts from the
 * billing manager's reward. Labels and images that are optional are skipped when unset, while
 * `price` and `count` must be there.
 */
#include "store/screens/BundleIAPItem.h"

#include "gamedata/inventory/BoostType.h"
#include "localization/TextStrings.h"
#include "shell/SpriteLoader.h"
#include "store/billing/BillingManager.h"

namespace zorbel {

COMPONENT(BundleIAPItem);

namespace {

void SetIcon(const MaybeRef<Image>& image, BoostType boost) {
    if (image && SpriteLoader::HasInstance())
        image->sprite = SpriteLoader::Instance()->GetBoostIconSprite(boost);
}

void SetCount(const MaybeRef<QelText>& label, int count) {
    if (label)
        label->Set("x" + std::to_string(count));
}

} // namespace

void BundleIAPItem::Refresh() {
    SetIcon(bomb, BoostType::Bomb);
    // The slots and the boosts differ in name: `colorful` carries Magic and `freeze` carries
    // Snake. Icons and counts must keep the same pairing.
    SetIcon(colorful, BoostType::Magic);
    SetIcon(fireball, BoostType::Fireball);
    SetIcon(freeze, BoostType::Snake);
    if (preSaleCount)
        if (const auto parent = preSaleCount->Owner().Parent())
            parent->SetActive(false);
    // This text stands in until billing is connected and knows a price for the product.
    price->Set(TextStrings::Get(TextId::ID_BUY));
    if (BillingManager::IsBillingConnected())
        if (const auto text = BillingManager::GetPrice(productId); !text.empty()) {
            price->Owner().SetActive(false);
            price->Set(text);
            price->Owner().SetActive(true);
        }
    // Without the manager there is no reward to read, so the amounts keep whatever they showed
    // before.
    if (!BillingManager::HasInstance())
        return;
    const auto reward = BillingManager::Instance()->GetRewardNumber(productId, false);
    count->Set(std::to_string(reward.Gold));
    // A bundle of boosts alone shows no coins.
    if (const auto coins = count->Owner().Parent())
        coins->SetActive(reward.Gold > 0);
    SetCount(bombCount, reward.Bomb);
    SetCount(colorfulCount, reward.Colorful);
    SetCount(fireballCount, reward.Fireball);
    SetCount(freezeCount, reward.Snake);
}

} // namespace zorbel
