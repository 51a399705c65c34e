#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The happy hour, which doubles what goes into the piggy bank.
// TODO(events): the event. Until then it never starts.
class HappyHourManager : public QelSingleton<HappyHourManager> {
public:
    bool IsEventLive() const { return false; }
    bool CanShowEventUnlockPopUp() const { return false; }
    void ShowEventStartPopUp() {}
};

} // namespace zorbel
