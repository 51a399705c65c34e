/*
 * Fills in a reward bubble's two pictures and sizes the item.
 */
#include "board/bubble/RewardBubble.h"

#include "platform/render/SpriteRenderer.h"

namespace zorbel {

COMPONENT(RewardBubble);

void RewardBubble::SetSprites(const Sprite& bubble, const Sprite& item, float itemScale) {
    constexpr float NOMINAL_ITEM_SIZE = 350;
    bubbleSpriteRenderer->sprite = bubble;
    itemSpriteRenderer->sprite = item;
    if (!item)
        return;
    // A 700 by 350 item with scale 0.3 gets fit 0.5 and ends at 0.15.
    const float fit = NOMINAL_ITEM_SIZE / std::max(item.Size().x, item.Size().y);
    itemSpriteRenderer->Owner().SetLocalScale(itemScale * fit);
}

} // namespace zorbel
