/*
 * Gives an `AspectFitter` the width-to-height ratio of a sprite or of another image's rectangle.
 * Requests only set a flag, which `OnFrame` turns into one `Refresh`.
 */
#include "foundation/ui/layout/SetAspectRatio.h"

#include "foundation/ui/layout/SetBorder.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(SetAspectRatio);
COMPONENT(SetTargetAspectRatio);

void AspectRatioSetter::OnFrame() {
    if (std::exchange(triggerRefresh, false))
        Refresh();
}

void AspectRatioSetter::Apply(Vec2 size) {
    if (size.y <= 0 || size.x / size.y == existingRatio)
        return;
    existingRatio = size.x / size.y;
    GetComponent<AspectFitter>()->aspectRatio = existingRatio;
}

void SetAspectRatio::Refresh() {
    Apply(GetComponent<Image>()->ShownSprite().Size());
}

void SetTargetAspectRatio::Refresh() {
    // The border counts on both sides: 200 by 100 with a border of 10 gives 220 by 120.
    if (targetImage)
        Apply(targetImage->LocalRect().Size() + (borderValueObj ? 2 * borderValueObj->border : 0));
}

} // namespace zorbel
