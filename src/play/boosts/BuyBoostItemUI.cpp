#include "play/boosts/BuyBoostItemUI.h"

#include "foundation/ui/text/QelText.h"
#include "gamedata/Extensions.h"
#include "gamedata/inventory/BoostManager.h"
#include "localization/TextStrings.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "play/boosts/BoostDialogUI.h"

namespace zorbel {

COMPONENT(BuyBoostItemUI);

namespace {

/// Discounted prices are rounded down to a multiple of this.
constexpr int PRICE_STEP = 5;
constexpr float FREE_LETTER_SPACING = 0.5f;
/// What the coin takes of the price's button beyond the margin at its other end.
constexpr float COIN_ROOM = 62;

int DiscountPercent(int count) {
    return count >= 10 ? 10 : count >= 5 ? 5 : 0;
}

} // namespace

void BuyBoostItemUI::Set(Sprite boostIcon, int perItemCost, BoostType boostType) {
    icon->sprite = boostIcon;
    counterText->text = "x" + std::to_string(count);
    const bool free = IsFree(boostType);
    myPrice = free ? 0 : GetCost(perItemCost, count);
    costText->allowRTL = free;
    costText->SetSpacing(free ? FREE_LETTER_SPACING : 0);
    costText->Set(free ? TextStrings::Get(TextId::ID_FREE) : std::to_string(myPrice));
    if (!coin)
        return;
    // Without the coin the word takes the whole button, as far from its left edge as the price is from its right.
    if (std::exchange(coinShown, !free) != !free) {
        coin->SetActive(!free);
        const auto label = costText->GetComponent<RectTransform>();
        label->SetOffsetMin(label->OffsetMin() + Vec2(free ? -COIN_ROOM : COIN_ROOM, 0));
    }
}

int BuyBoostItemUI::GetCost(int perItemCost, int count) {
    const int discount = DiscountPercent(count);
    const float share = 1 - static_cast<float>(discount) / 100;
    const int amount = static_cast<int>(share * static_cast<float>(perItemCost) * static_cast<float>(count));
    return discount > 0 ? amount / PRICE_STEP * PRICE_STEP : amount;
}

bool BuyBoostItemUI::IsFree(BoostType boost) const {
    return Extensions::IsSpecific(boost) && Extensions::IsUnlocked(boost, /*unlockOneTimeOnly=*/true) &&
           count == FreeCount(boost);
}

int BuyBoostItemUI::FreeCount(BoostType boost) {
    return Extensions::IsGameplayBoost(boost) ? BoostManager::FREE_INGAME_BOOST_COUNT
                                              : BoostManager::FREE_PRELEVEL_BOOST_COUNT;
}

void BuyBoostItemUI::PutForward(bool forward) {
    if (!priceButton)
        return;
    priceButton->sprite = forward ? forwardSprite : otherSprite;
    if (const auto label = costText->GetComponent<Label>())
        label->outline = forward ? forwardInk : otherInk;
}

void BuyBoostItemUI::OnClick() {
    QelButtonInteractable::OnClick();
    BoostDialogUI::Instance()->BuyBoostPressed(count, myPrice);
}

} // namespace zorbel
