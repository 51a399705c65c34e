/*
 * Places and scales an icon's gleam for the screen's shape, once each time the component is
 * enabled.
 */
#include "presentation/characters/IconHighlightController.h"

#include "foundation/QelLog.h"
#include "foundation/ui/layout/QelUILib.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace zorbel {

COMPONENT(IconHighlightController);

void IconHighlightController::OnEnable() {
    const auto image = GetComponent<Image>();
    if (!image) {
        QelLog::Error("Only work for ui image");
        return;
    }
    // At 0 the "max" values hold, at 1 the "min" ones. With the default tiling, 0.5 gives -5.94 by
    // 9.5. The clamp keeps extreme screens from going beyond either end.
    const float r = Clamp01(QelUILib::GetMyLerpResolution());
    if (const auto rect = Owner().Rect())
        rect->SetAnchoredPosition(maxOverlayAnchor + (minOverlayAnchor - maxOverlayAnchor) * r);
    // The gleam is the image's blend texture, "_BlendTex".
    image->material.blendScale = maxTiling + (minTiling - maxTiling) * r;
    image->material.blendOffset = maxOffset + (minOffset - maxOffset) * r;
}

} // namespace zorbel
