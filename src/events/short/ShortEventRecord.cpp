/*
 * Stamps a run's start and end from UnbiasedTime, leaves the live test and the time left to
 * TimedRun, and opens the intros under ShowAdPopup.
 */
#include "events/short/ShortEventRecord.h"

#include "events/TimedRun.h"
#include "events/short/SE_InfoPopup.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "shell/map/popups/ShowAdPopup.h"

namespace zorbel {

ShortEventRecord ShortEventRecord::Lasting(float durationMinutes) {
    // Read once, so that both ends share one instant: 60 minutes from 09:30 end at 10:30.
    const DateTime now = UnbiasedTime::UtcNow();
    return {.StartTime = now, .EndTime = now.AddMinutes(durationMinutes)};
}

bool ShortEventRecord::IsLive() const {
    return TimedRun::IsLive(StartTime, EndTime);
}

TimeSpan ShortEventRecord::TotalTimePassed() const {
    return UnbiasedTime::UtcNow() - StartTime;
}

TimeSpan ShortEventRecord::Remaining() const {
    return TimedRun::Remaining(StartTime, EndTime);
}

void ShortEventPopups::OpenIntro(const Ref<SceneObject>& original) {
    if (!original || !ShowAdPopup::HasInstance())
        return;
    // If either step yields nothing, the intro is skipped silently.
    if (const auto popup = QelExtensions::OpenUnder(original, ShowAdPopup::Instance()->CrownrushInfoParent))
        if (const auto intro = popup->GetComponent<SE_InfoPopup>())
            intro->Show();
}

} // namespace zorbel
