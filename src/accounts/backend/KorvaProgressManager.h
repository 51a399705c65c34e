#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Tells the home screen while progress is being loaded from the cloud.
// TODO(accounts): the load. Until then neither event is raised.
class KorvaProgressManager : public QelSingleton<KorvaProgressManager> {
public:
    static inline Event<> ShowProgress;
    static inline Event<> HideProgress;
};

} // namespace zorbel
