#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace zorbel {

/// The hidden way to the tester switch: in a development build, holding this control flips it.
class EnableTesterBtn : public Component, public PointerEnterHandler, public PointerExitHandler {
public:
    /// Seconds to hold.
    float TapDuration = 3;
    FIELDS(TapDuration)

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnDisable() override { clicking = false; }
    void OnFrame() override;

    bool clicking = false;
    float totalDownTime = 0;
};

} // namespace zorbel
