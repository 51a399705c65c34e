#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The timer of the gift that rewards playing time.
// TODO(rewards): the timer.
class PlayGiftManager : public QelSingleton<PlayGiftManager> {
public:
    void MarkReady() {}
};

} // namespace zorbel
