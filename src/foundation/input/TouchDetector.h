#pragma once

#include "foundation/QelSingleton.h"

#include <optional>

namespace zorbel {

/// Recognises a double tap of the first finger, also while game time stands still.
class TouchDetector : public QelSingletonScene<TouchDetector> {
public:
    /// The most seconds, and squared pixels, between the two releases.
    static constexpr float TIME_OFFSET = 0.2f;
    static constexpr float DISTANCE_OFFSET = 2;

    bool IsEnable = false;

    template <class Self, class Method>
    void BindListener(Self* owner, Method method) {
        IsEnable = true;
        onDoubleTap.AddOnce(owner, method);
    }
    /// Stops detection for all listeners, until the next is bound.
    template <class Method>
    void UnBind(const Object* owner, Method method) {
        onDoubleTap.Remove(owner, method);
        IsEnable = false;
    }

private:
    void OnFrame() override;

    Event<> onDoubleTap;
    std::optional<double> lastTapTime;
    Vec2 lastTapPosition{0};
};

} // namespace zorbel
