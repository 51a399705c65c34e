/*
 * A tap starts a countdown in `shakeLeft`, which `OnFrame` runs down in unscaled time while it
 * offsets the object around `restingPlace`. `Settle` puts the object back when the countdown ends
 * or the component is disabled midway.
 */
#include "foundation/ui/buttons/LockedTapAnswer.h"

#include "foundation/GameHooks.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/QelToast.h"
#include "platform/scene/Time.h"

#include <cmath>

namespace zorbel {

COMPONENT(LockedTapAnswer);

namespace {

/// Side to side, this many times a second.
constexpr float SHAKES_PER_SECOND = 9;

} // namespace

void LockedTapAnswer::OnPointerClick(const PointerEvent&) {
    if (GameHooks::buttonClick)
        GameHooks::buttonClick();
    // A tap during a shake restarts the countdown but keeps the stored place, because the current
    // position is already offset and would leave the object displaced for good.
    if (shakeLeft <= 0)
        restingPlace = Owner().LocalPosition();
    shakeLeft = SHAKE_SECONDS;
    const std::string& said = message ? message->Get() : words;
    if (!said.empty() && QelToast::HasInstance() && !QelToast::Instance()->IsVisible())
        QelToast::Instance()->Show(said);
}

void LockedTapAnswer::OnFrame() {
    if (shakeLeft <= 0)
        return;
    shakeLeft -= Time::UnscaledDelta();
    if (shakeLeft <= 0) {
        Settle();
        return;
    }
    // It swings less as the shake dies away.
    const float swing = std::sin((SHAKE_SECONDS - shakeLeft) * SHAKES_PER_SECOND * 2 * 3.14159265f);
    // With a reach of 12 and half the time left, the offset stays within 6 units.
    Owner().SetLocalPosition(restingPlace + Vec3(reach * swing * shakeLeft / SHAKE_SECONDS, 0, 0));
}

void LockedTapAnswer::OnDisable() {
    if (shakeLeft > 0)
        Settle();
}

void LockedTapAnswer::Settle() {
    shakeLeft = 0;
    Owner().SetLocalPosition(restingPlace);
}

} // namespace zorbel
