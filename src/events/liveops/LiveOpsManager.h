#pragma once

#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// The live events that are played inside ordinary levels: key rush, feeding frenzy and puzzle quest.
class LiveOpsManager : public QelSingletonUpdater<LiveOpsManager> {
public:
    // TODO(events): the events and their record. Until then there is no current event.
    std::string GetEventId() const { return "None"; }
};

} // namespace zorbel
