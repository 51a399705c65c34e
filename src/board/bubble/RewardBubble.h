#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zorbel {

class SpriteRenderer;

/// The part of a bubble that shows an item inside a blank bubble.
class RewardBubble : public Component {
public:
    Ref<SpriteRenderer> bubbleSpriteRenderer, itemSpriteRenderer;
    FIELDS(bubbleSpriteRenderer, itemSpriteRenderer)

    /// Items are drawn at all sizes, so `itemScale` is that of a picture 350 units across: 0.3 fills the bubble.
    void SetSprites(const Sprite& bubble, const Sprite& item, float itemScale);
};

} // namespace zorbel
