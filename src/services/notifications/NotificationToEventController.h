#pragma once

#include "foundation/QelSingleton.h"
#include "services/notifications/NotificationClickAction.h"

namespace zorbel {

/// Opens, on the map, the pop-up of the event that a tapped notification names.
class NotificationToEventController : public QelSingletonScene<NotificationToEventController> {
public:
    /// Whether a pop-up was opened: none when the event is over or cannot show one.
    bool ShowAction(NotificationClickAction action);
};

} // namespace zorbel
