#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Enum.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace zorbel {

/// Watches whether the screen is wider than tall. A square one counts as portrait.
class DeviceOrientationMonitor : public QelSingleton<DeviceOrientationMonitor> {
public:
    MEMBER_ENUM(Orientation, NONE, LANDSCAPE, PORTRAIT);

    Orientation orientation = Orientation::NONE;
    Event<> OrientationChanged;

    void SetOrientation(Orientation value);

protected:
    void OnCreate() override;
    void OnFrame() override;
};

/// Shows its object in one orientation only, and while the orientation is not yet known.
class OrientationVisibility : public Component {
public:
    DeviceOrientationMonitor::Orientation visibleOrientation = DeviceOrientationMonitor::Orientation::NONE;
    FIELDS(visibleOrientation)

    void Refresh();

private:
    void OnCreate() override;
    void OnStart() override;
    void Subscribe();
};

} // namespace zorbel
