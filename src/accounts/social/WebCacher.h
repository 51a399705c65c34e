#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Remembers the social network's answers until they expire.
// TODO(accounts): the cache.
class WebCacher : public QelSingleton<WebCacher> {};

} // namespace zorbel
