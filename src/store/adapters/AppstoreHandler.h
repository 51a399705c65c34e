#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The Apple store's manager of the second purchase path. It has nothing to do.
class AppstoreHandler : public QelSingleton<AppstoreHandler> {};

} // namespace zorbel
