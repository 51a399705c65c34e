#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

#include <optional>

namespace zorbel {

class Label;

/// A label that can be faded away. It needs a canvas group beside it.
class ShowTextOnClick : public Component, public PointerEnterHandler, public PointerExitHandler {
public:
    Ref<Label> text;
    FIELDS(text)

    void HideText();
    void FadeIn() {}
    void FadeOut() {}
    ACTIONS(HideText, FadeIn, FadeOut)

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    std::optional<int> tweenId;
};

} // namespace zorbel
