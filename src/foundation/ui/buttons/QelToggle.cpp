/*
 * Mirrors a toggle control: `SetToggle` writes a value to the control and to the picture, and
 * while enabled it also listens to the control's change event, so a change made on the control
 * updates the picture too.
 */
#include "foundation/ui/buttons/QelToggle.h"

#include "foundation/QelLog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace zorbel {

COMPONENT(QelToggle);

void QelToggle::SetToggle(bool value) {
    if (myToggle)
        myToggle->SetIsOn(value);
    if (valueImage) {
        valueImage->overrideSprite = value ? on : off;
        return;
    }
    if (onObj)
        onObj->SetActive(value);
    if (offObj)
        offObj->SetActive(!value);
}

void QelToggle::Toggle() {
    SetToggle(!myToggle->IsOn());
}

void QelToggle::OnEnable() {
    // A control assigned beforehand wins; otherwise the one on this object is kept for `SetToggle`
    // and `Toggle`.
    if (!myToggle)
        myToggle = GetComponent<zorbel::Toggle>();
    if (myToggle)
        myToggle->onValueChanged.AddOnce(this, &QelToggle::SetToggle);
    else
        QelLog::Error("{} - please attach toggle", Owner().name);
}

void QelToggle::OnDisable() {
    if (myToggle)
        myToggle->onValueChanged.Remove(this, &QelToggle::SetToggle);
}

} // namespace zorbel
