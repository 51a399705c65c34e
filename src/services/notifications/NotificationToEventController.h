#pragma once

#include "foundation/QelSingleton.h"
#include "services/notifications/NotificationClickAction.h"

namespace zorbel {

/// Opens the pop-up of the event that a tapped notification names.
// TODO(services): the routing. Until then nothing opens.
class NotificationToEventController : public QelSingletonScene<NotificationToEventController> {
public:
    /// Whether a pop-up was opened.
    bool ShowAction(NotificationClickAction /*action*/) { return false; }
};

} // namespace zorbel
