#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The purchase adapter of the builds for the Amazon store.
// TODO(store): the adapter.
class AmazonBillingManager : public QelSingleton<AmazonBillingManager> {};

} // namespace zorbel
