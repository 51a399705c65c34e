#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The first-time tours of the map.
// TODO(shell): the tours.
class MapUI_FTUE : public QelSingletonScene<MapUI_FTUE> {
public:
    static inline bool IsFTUEFinished = true;
};

} // namespace zorbel
