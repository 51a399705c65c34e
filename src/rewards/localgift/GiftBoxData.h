#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace zorbel {

/// The art of the free gift's boxes: where the lid, the front and the back lie in every box, and the designs.
struct GiftBoxData {
    struct GiftPartData {
        Sprite lidSprite, frontSprite, backSprite;
        FIELDS(lidSprite, frontSprite, backSprite)
    };

    Rect lidRect, frontRect, backRect;
    std::vector<GiftPartData> giftBoxes;
    FIELDS(lidRect, frontRect, backRect, giftBoxes)
};

} // namespace zorbel
