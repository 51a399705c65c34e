#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Reports the first login with each network.
// TODO(accounts): the reports.
class QelLoginReporter : public QelSingleton<QelLoginReporter> {};

} // namespace zorbel
