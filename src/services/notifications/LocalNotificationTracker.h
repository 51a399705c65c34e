#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Keeps track of the notifications that were scheduled and opened.
// TODO(services): the records.
class LocalNotificationTracker : public QelSingleton<LocalNotificationTracker> {};

} // namespace zorbel
