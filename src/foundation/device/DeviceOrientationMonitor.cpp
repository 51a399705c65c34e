/*
 * Compares the screen's sides every frame and raises an event when the result differs from the
 * last one. Visibility components subscribe to it and switch their objects on or off to match.
 */
#include "foundation/device/DeviceOrientationMonitor.h"

#include "platform/render/Screen.h"

#include <utility>

namespace zorbel {

COMPONENT(DeviceOrientationMonitor);
COMPONENT(OrientationVisibility);

void DeviceOrientationMonitor::OnCreate() {
    QelSingleton::OnCreate();
    orientation = Orientation::NONE;
    OrientationChanged.Raise();
}

void DeviceOrientationMonitor::OnFrame() {
    SetOrientation(Screen::Height() < Screen::Width() ? Orientation::LANDSCAPE : Orientation::PORTRAIT);
}

void DeviceOrientationMonitor::SetOrientation(Orientation value) {
    // The new value is stored before the event is raised, so a handler that reads the field, as
    // Refresh does, sees it. An unchanged value raises nothing.
    if (std::exchange(orientation, value) != value)
        OrientationChanged.Raise();
}

void OrientationVisibility::OnCreate() {
    Subscribe();
}

void OrientationVisibility::OnStart() {
    Subscribe();
    // The orientation may have settled before this object subscribed, and no event would then come
    // until the next turn.
    Refresh();
}

void OrientationVisibility::Subscribe() {
    DeviceOrientationMonitor::Instance()->OrientationChanged.AddOnce(this, &OrientationVisibility::Refresh);
}

void OrientationVisibility::Refresh() {
    const auto orientation = DeviceOrientationMonitor::Instance()->orientation;
    Owner().SetActive(orientation == DeviceOrientationMonitor::Orientation::NONE || orientation == visibleOrientation);
}

} // namespace zorbel
