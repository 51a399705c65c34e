#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Questions about the fingers on the screen, in pixels. There must be a touch at the index. Distances are measured
/// from where the first finger went down.
class QelTouchInput {
public:
    static bool IsTouch();
    static Vec2 GetTouchPosition(int index = 0);
    static Vec2 GetTouchDelta(int index = 0);
    static bool IsTouchStart(int index = 0);
    static bool IsTouchMoved(int index = 0);
    /// A cancelled touch does not count.
    static bool IsTouchEnded(int index = 0);
    static bool IsTouchVerticallyMoved(int index = 0);
    static bool IsTouchHorizontallyMoved(int index = 0);
    /// The finger has gone far to the left, which brings in what lies to the right.
    static bool IsTouchHorizontallySwipedToRight(int index = 0);
};

/// Remembers where the first finger last went down.
class QelTouchInputDevice : public QelSingleton<QelTouchInputDevice> {
public:
    /// Zero while there is no manager.
    static Vec3 GetTouchStartPosition();

    void Initialize() { touchStartPosition = Vec3(0); }
    void Init() override { Initialize(); }

private:
    void OnFrame() override;

    Vec3 touchStartPosition{0};
};

} // namespace zorbel
