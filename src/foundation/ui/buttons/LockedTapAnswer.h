#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

#include <string>
#include <utility>

namespace zorbel {

class QelText;

/// Lets a locked control, or one with nothing of its own to open, answer a tap as the game's locked things do rather
/// than ignore it: it clicks and shakes, and says what it waits for when it names a label, such as its "Unlock at
/// Level 15". Its object needs a graphic that takes taps.
class LockedTapAnswer : public Component, public PointerClickHandler {
public:
    static constexpr float SHAKE_SECONDS = 0.35f;

    /// The words to show as a message; none, or an empty label, shakes alone.
    MaybeRef<QelText> message;
    /// How far the shake goes to either side, in units of the reference.
    float reach = 12;
    FIELDS(message, reach)

    /// Words to show where no label holds them, for a control whose code knows what opens it.
    void Say(std::string words) { this->words = std::move(words); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void OnDisable() override;
    void Settle();

    std::string words;
    float shakeLeft = 0;
    Vec3 restingPlace{0};
};

} // namespace zorbel
