#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace zorbel {

/// The game scene's tables of bubble sprites. A colour's entry is at its number less one.
class BubbleHolder : public QelSingletonSafe<BubbleHolder> {
public:
    /// The plain bubbles, followed by the kinds that are a single sprite.
    std::vector<Sprite> normalBubbleSprites;
    /// Without an emblem, to go behind an item.
    std::vector<Sprite> BlankBubbleSprites;
    /// The six plain bubbles lit up, then the six blank ones.
    std::vector<Sprite> BubbleHighlightSprites;
    Sprite Transparent;
    /// The tint of the bubbles that are not highlighted.
    Color BACKLIGHT_COLOR{0.5f, 0.5f, 0.5f, 0.9f};
    FIELDS(normalBubbleSprites, BlankBubbleSprites, BubbleHighlightSprites, Transparent, BACKLIGHT_COLOR)

    const std::vector<Sprite>& BubbleSprites() const { return normalBubbleSprites; }
};

} // namespace zorbel
