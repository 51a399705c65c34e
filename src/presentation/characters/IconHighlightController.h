#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Fits the gleam laid over an icon to the screen: the "max" values hold on a 4:3 screen, the "min" ones on 16:9 and
/// taller, and shapes in between lie between them.
class IconHighlightController : public Component {
public:
    Vec2 minTiling{-5.58f, 10.25f}, maxTiling{-6.3f, 8.75f};
    Vec2 minOffset{0}, maxOffset{0};
    Vec2 minOverlayAnchor{0}, maxOverlayAnchor{0};
    FIELDS(minTiling, maxTiling, minOffset, maxOffset, minOverlayAnchor, maxOverlayAnchor)

private:
    void OnEnable() override;
};

} // namespace zorbel
