/*
 * Each marker checks the platform in its creation step and destroys its whole object, not just
 * itself.
 */
#include "foundation/device/PlatformMarkers.h"

#include "foundation/QelLog.h"
#include "platform/device/Device.h"

namespace zorbel {

COMPONENT(AndroidOnly);
// On a platform that is neither Android nor iOS, the two Non markers keep their objects and the
// other two destroy theirs.
COMPONENT(NonAndroidOnly);
COMPONENT(IosOnly);
COMPONENT(NonIosOnly);

void AndroidOnly::OnCreate() {
    if (!Device::IsAndroid())
        Destroy(Owner());
}

void NonAndroidOnly::OnCreate() {
    if (Device::IsAndroid())
        Destroy(Owner());
}

void IosOnly::OnCreate() {
    if (Device::IsIos())
        return;
    QelLog::Dbg("Destroying: {}", Owner().name);
    Destroy(Owner());
}

void NonIosOnly::OnCreate() {
    if (Device::IsIos())
        Destroy(Owner());
}

} // namespace zorbel
