/*
 * Turns a value into the width of the fill, as a share of the full size.
 */
#include "foundation/ui/widgets/ProgressBar_Controller.h"

#include "platform/scene/RectTransform.h"

namespace zorbel {

COMPONENT(ProgressBar_Controller);

void ProgressBar_Controller::SetCurValue(float value) {
    // Written so that 0 out of 0 counts as nothing.
    curValue = value > 0 ? std::min(value, maxRange) : 0;
    // With the default limits, 0.02 draws nothing, 0.05 is widened to 0.15 and 0.6 stays.
    const float share = curValue < minProgressVal ? 0 : std::max(curValue, minRange);
    progressBarFill->SetSizeDelta(FullSize() * Vec2(share, 1));
    if (share > 0 || HideIfZeroProgress)
        progressBarFill->Owner().SetActive(share > 0);
}

void ProgressBar_Controller::SetMaxRange(float range) {
    // Needs the old maxRange, so it comes first: 0.5 of 1 becomes 0.4 of 0.8.
    curValue = curValue / maxRange * range;
    maxRange = Clamp(range, minRange, 1);
}

Vec2 ProgressBar_Controller::FullSize() const {
    // sizeX alone decides; without it sizeY is ignored.
    return sizeX > 0 ? Vec2(sizeX, sizeY) : progressBarFill->Owner().Parent()->Rect()->Size();
}

} // namespace zorbel
