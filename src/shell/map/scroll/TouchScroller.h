#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

struct Touch;

/// Turns a one-finger drag into a scroll position, with a glide after the finger lifts and a bounce at the ends. The
/// map's controller limits that position and moves the camera to it.
class TouchScroller : public Component {
public:
    /// Scroll units to a world unit.
    static constexpr float UNITS = 100;

    /// Switched off by whatever covers the map or animates on it.
    static inline bool Enabled = true;
    /// A finger is dragging the map up or down.
    static inline bool IsMoving = false;
    /// The bounce may act.
    static inline bool EnableFlip = true;
    static bool IsEnabled() { return Enabled; }

    Vec2 scrollPosition{0};
    /// The touch area, in shares of the screen from its top left corner.
    Vec2 pivot{0};
    float width = 1, height = 1;
    float inertiaDuration = 5;
    float scrollSpeedFactor = 1;
    float flipSpeedRatio = 0.4f;
    float minDeltaTime = 0.00001f;
    float maxFlipVelocity = 1;
    FIELDS(scrollPosition, pivot, width, height, inertiaDuration, scrollSpeedFactor, flipSpeedRatio, minDeltaTime,
           maxFlipVelocity)

    bool IsTouchInsideList(float x, float y) const;

private:
    void OnFrame() override;
    void Follow(const Touch& touch);
    void Release();
    void Glide();
    /// The controller has pushed the last step back, as it does at the ends of the map.
    bool FlipSpeed() const;
    Vec2 LimitFlip(Vec2 velocity) const;

    Vec2 scrollVelocity{0};
    /// The position before the last step, and at the end of the last frame.
    Vec2 preScrollPosition{0}, preFrameScrollPosition{0};
    double timeTouchPhaseEnded = 0, prevTime = 0;
    /// A drag or a glide is under way.
    bool moved = false;
    bool prevEnabled = true;
};

/// Keeps the map from scrolling while its object is active.
class DisableTouchScroller : public Component {
private:
    void OnEnable() override { TouchScroller::Enabled = false; }
    void OnFrame() override { TouchScroller::Enabled = false; }
    void OnDisable() override { TouchScroller::Enabled = true; }
};

} // namespace zorbel
