/*
 * Keeps a toggle, its on and off groups and the stored state in step, and tells listeners if
 * asked. Check looks the Toggle up when it is first needed.
 */
#include "foundation/ui/buttons/CustomToggle.h"

#include "platform/ui/Toggle.h"

namespace zorbel {

COMPONENT(CustomToggle);

void CustomToggle::SetToggle(bool enable, bool invokeDelegate) {
    Check();
    toggleState = enable;
    if (OnGroup)
        OnGroup->SetActive(enable);
    if (OffGroup)
        OffGroup->SetActive(!enable);
    if (myToggle)
        myToggle->SetIsOn(enable);
    if (invokeDelegate)
        toggleDelegate.Raise(enable);
}

void CustomToggle::OnToggleClick() {
    Check();
    // Flips what the Toggle shows, not toggleState, so a Toggle must be present here.
    SetToggle(!myToggle->IsOn());
}

void CustomToggle::Check() {
    if (!myToggle)
        myToggle = GetComponent<zorbel::Toggle>();
}

} // namespace zorbel
