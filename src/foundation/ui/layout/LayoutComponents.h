#pragma once

#include "platform/ui/LayoutGroup.h"

namespace zorbel {

/// A row whose order code can turn round.
class CustomHLayout : public HorizontalLayout {
public:
    bool reverseArrangement() const { return reverse; }
    void SetReverseArrangement(bool reversed);
};

/// Makes a layout group's spacing a share of its width, at the end of the frame in which it is enabled.
class DynamicLayoutSpacing : public Component {
public:
    static constexpr float THRESHOLD_WIDTH = 700;

    Ref<LayoutGroup> layoutGroup;
    /// The shares below and from `THRESHOLD_WIDTH` on.
    float minSpacingPercentage = -0.009f;
    float maxSpacingPercentage = 0.04f;
    FIELDS(layoutGroup, minSpacingPercentage, maxSpacingPercentage)

private:
    void OnEnable() override { StartRoutine(Check()); }
    Routine Check();
};

/// Blends a layout group's spacing and position between those for 4:3 (min) and for 16:9 (max).
class ResolutionLayout : public Component {
public:
    Ref<LayoutGroup> layoutGroup;
    Vec2 minSpacing{0};
    Vec2 maxSpacing{0};
    Vec3 minPosition{0};
    Vec3 maxPosition{0};
    FIELDS(layoutGroup, minSpacing, maxSpacing, minPosition, maxPosition)

private:
    void OnEnable() override;
};

/// Shows `maxObj` on screens whose width over height reaches the threshold, and `minObj` on narrower ones.
class ResolutionItem : public Component {
public:
    float threshold = 0.74f;
    Ref<SceneObject> minObj;
    Ref<SceneObject> maxObj;
    FIELDS(threshold, minObj, maxObj)

private:
    void OnEnable() override;
};

} // namespace zorbel
