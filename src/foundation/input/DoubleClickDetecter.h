#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Announces second taps, in every frame for as long as the finger stays down.
class DoubleClickDetecter : public Component {
public:
    static inline Event<> onDoubleClick;

private:
    void OnFrame() override;
};

} // namespace zorbel
