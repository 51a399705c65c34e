#pragma once

#include "foundation/loop/QelUpdater.h"

namespace zorbel {

/// The thief's pop-up, at the start of a run, when he has slipped away, and as the run's information.
// TODO(events): the pop-up and its template. Until then there is no thief to tell of.
class CatchTheMinionPopupUI : public QelUpdater {
public:
    void ShowEventStartPopUp() {}
    void ShowEventFailedPopUp() {}
    void ShowEventInfoPopUp() {}
};

} // namespace zorbel
