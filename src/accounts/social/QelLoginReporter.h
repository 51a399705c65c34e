#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Reports the first login with each network.
// TODO(accounts): the reports.
class QelLoginReporter : public QelSingleton<QelLoginReporter> {
public:
    /// The game services have signed the player in.
    // TODO(accounts): the report.
    void ReportNativeLogin() {}
};

} // namespace zorbel
