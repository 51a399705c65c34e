#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/scene/RectTransform.h"

namespace zorbel {

/// What an object asks for along one axis. `flexible` is its weight in sharing out spare room. Negative is no opinion.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    float flexible = -1;
};

/// A second base for components that have a natural size. Here and below, axis 0 is x and axis 1 is y.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual LayoutSize SizeAlong(int axis) = 0;
};

/// A component that sizes or places rectangles. The enabled ones run at the end of each frame, parents first, all
/// widths before all heights.
class LayoutController : public Component {
public:
    virtual void Arrange(int axis) = 0;
    /// Controllers that size their own object run before those that arrange its children.
    virtual bool SizesItself() const { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
};

/// Runs the layout controllers, and answers what objects ask for.
class Layout {
public:
    /// The largest wishes of the object's enabled sources, overruled by its `LayoutElement`; never negative.
    static LayoutSize SizeOf(const SceneObject& object, int axis);
    /// Lays out the object and all below it now, instead of at the end of the frame.
    static void Rebuild(const SceneObject& root);
    static void RebuildAll();
};

/// Overrules the size that its object asks a layout for, or takes the object out of its parent's layout.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    FIELDS(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight)
};

ENUM(SizeFit, None, Min, Preferred);

/// Gives its object the size that its label, image or layout group asks for.
class SizeFitter : public LayoutController {
public:
    SizeFit width = SizeFit::None;
    SizeFit height = SizeFit::None;
    FIELDS(width, height)

    void Arrange(int axis) override;
};

ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

/// Keeps its object's shape.
class AspectFitter : public LayoutController {
public:
    AspectMode mode = AspectMode::FitInParent;
    /// Width over height.
    float aspectRatio = 1;
    FIELDS(mode, aspectRatio)

    void Arrange(int axis) override;
};

} // namespace zorbel
