#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Keeps the pending notifications and hands them to the device.
// TODO(services): the pending list.
class QelLocalNotificationManager : public QelSingleton<QelLocalNotificationManager> {};

} // namespace zorbel
