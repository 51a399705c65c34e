#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Shows the device's status bar for a few seconds at a time.
// TODO(accounts): the bar.
class StatusBarManager : public QelSingleton<StatusBarManager> {};

} // namespace zorbel
