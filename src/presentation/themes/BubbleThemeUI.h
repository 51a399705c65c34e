#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class PlaneTweener;

/// A theme panel that comes and goes with its tween.
class BubbleThemeUI : public Component {
public:
    Ref<PlaneTweener> myTweener;
    FIELDS(myTweener)

    void Show();
    void Close();
    ACTIONS(Show, Close)
};

} // namespace zorbel
