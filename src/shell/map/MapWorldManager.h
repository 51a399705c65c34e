#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Streams the map's worlds in.
// TODO(shell): the streaming.
class MapWorldManager : public QelSingletonScene<MapWorldManager> {
public:
    /// How many worlds are loaded.
    int WorldCount() const { return 0; }
};

} // namespace zorbel
