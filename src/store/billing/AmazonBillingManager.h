#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Made on the builds for the Amazon store. Their purchases go through `BillingManager` as every build's do, and the
/// second purchase path has its Amazon client in `Qel_InAppService`, so it has nothing of its own to do.
class AmazonBillingManager : public QelSingleton<AmazonBillingManager> {};

} // namespace zorbel
