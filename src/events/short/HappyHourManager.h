#pragma once

#include "events/short/ShortEventRun.h"

namespace zorbel {

/// The happy hour: for twenty minutes a won level puts twice its gems into the gem piggy bank, and the win screen
/// offers no multiplier. It starts with its intro on a map visit, when the short rotation gives it its turn and the
/// piggy bank and its lesson have been seen. It is rated in its last ten minutes.
class HappyHourManager : public ShortEventRun<HappyHourManager> {
public:
    static constexpr float EVENT_TIME_IN_MINUTES = 20;
    static constexpr double RATING_MINUTES = 10;
    static constexpr const char* PP_EVENT_DATA_KEY = "HappyHourManager.EventData";
    static constexpr auto EVENT = ShortEventSchedular::ShortEvents::HappyHour;

    bool CanShowEventUnlockPopUp() const;
    void ShowEventPopUp();
};

} // namespace zorbel
