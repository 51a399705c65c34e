#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The windows of build-o-clock over the map: progress, rewards and the introduction.
// TODO(events): the windows. Until then there is no run to show.
class BuildOClockUIManager : public QelSingletonScene<BuildOClockUIManager> {
public:
    void ShowBuildOClockProgress() {}
    void HideProgressWindow() {}
};

} // namespace zorbel
