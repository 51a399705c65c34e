/*
 * Looks up a themed sprite for the object's image and sprite renderer after each frame, and
 * replaces a picture only when the lookup finds one. Both lookups return an empty sprite, so the
 * pictures stay unchanged.
 */
#include "presentation/characters/gallery/BubbleThemeItem.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(BubbleThemeItem);

Sprite BubbleThemeItem::GetSprite(const Sprite& /*current*/) {
    return {};
}

Sprite BubbleThemeItem::GetBabyBirdThemeSprite(const Sprite& /*current*/) {
    return {};
}

void BubbleThemeItem::OnCreate() {
    img = GetComponent<Image>();
    sr = GetComponent<SpriteRenderer>();
}

void BubbleThemeItem::OnAfterFrame() {
    if (img)
        if (const auto themed = GetSprite(img->sprite))
            img->sprite = themed;
    if (sr)
        if (const auto themed = GetBabyBirdThemeSprite(sr->sprite))
            sr->sprite = themed;
}

} // namespace zorbel
