#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// A progress bar that sets the width of its fill. A little progress is drawn wide enough to keep the round ends.
class ProgressBar_Controller : public Component {
public:
    float maxRange = 1;
    /// The smallest share that is drawn.
    float minRange = 0.15f;
    /// Values below this are drawn as empty.
    float minProgressVal = 0.025f;
    Ref<RectTransform> progressBarFill;
    /// The size of the full fill. Left at 0, it is that of the fill's parent.
    float sizeX = 0;
    float sizeY = 0;
    bool HideIfZeroProgress = true;
    FIELDS(maxRange, minRange, minProgressVal, progressBarFill, sizeX, sizeY, HideIfZeroProgress)

    float CurValue() const { return curValue; }
    void SetCurValue(float value);
    float MaxRange() const { return maxRange; }
    /// Kept between `minRange` and 1. Nothing is redrawn until the next `SetCurValue`.
    void SetMaxRange(float range);
    ACTIONS(SetCurValue)

private:
    Vec2 FullSize() const;

    float curValue = 25;
};

} // namespace zorbel
