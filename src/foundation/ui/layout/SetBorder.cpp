/*
 * Insets a stretched rectangle by `border` in the frame after a request.
 */
#include "foundation/ui/layout/SetBorder.h"

#include "platform/scene/RectTransform.h"

namespace zorbel {

COMPONENT(SetBorder);

void SetBorder::SetNewBorder(float val) {
    border = val;
    QueueRefresh();
}

void SetBorder::OnFrame() {
    if (!triggerRefresh)
        return;
    if (setHeaderOnly)
        Owner().EnsureRect().SetOffsets({0, 0}, {0, -border});
    else
        Owner().EnsureRect().SetOffsets(Vec2(border), Vec2(-border));
    // Cleared last, so a request raised while the offsets are being set is dropped.
    triggerRefresh = false;
}

} // namespace zorbel
