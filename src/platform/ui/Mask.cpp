/*
 * Pushes one clip for the object: its rectangle, with corners rounded if asked, or the outline of
 * its sprite.
 */
#include "platform/ui/Mask.h"

#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(Mask);

void Mask::PushClip(DrawList& list, const Mat4& matrix) const {
    const auto rect = Owner().Rect();
    const Rect box = rect ? rect->LocalRect() : Rect();
    const auto image = GetComponent<Image>();
    if (!image || !image->IsEnabled() || !image->ShownSprite() || cornerRadius > 0)
        return list.PushClip(box, matrix, cornerRadius);

    const Sprite& sprite = image->ShownSprite();
    if (image->type == ImageType::Simple || !sprite.HasBorder())
        return list.PushMask(sprite, image->SpriteRect(), matrix);
    // The border stands in for the corner radius, at most half the shorter side: 30 in a 100 by 40
    // box becomes 20.
    const float rounding = std::min(sprite.Border().left * image->borderScale, std::min(box.width, box.height) / 2);
    list.PushClip(box, matrix, rounding);
}

} // namespace zorbel
