#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"
#include "platform/scene/SceneObject.h"

namespace zorbel {

/// One run of happy hour or free booster, on the trusted clock.
struct ShortEventRecord {
    DateTime StartTime, EndTime;
    /// Stored, and read by nothing.
    bool IsIntroShown = false;
    FIELDS(StartTime, EndTime, IsIntroShown)

    /// Starting now.
    static ShortEventRecord Lasting(float durationMinutes);
    bool IsLive() const;
    TimeSpan TotalTimePassed() const;
    /// Until the end while live; zero otherwise.
    TimeSpan Remaining() const;
};
using HappyHourEvent = ShortEventRecord;
using FreeBoosterEvent = ShortEventRecord;

namespace ShortEventPopups {

/// Opens a short event's intro pop-up over the map from its template.
void OpenIntro(const Ref<SceneObject>& original);

} // namespace ShortEventPopups

} // namespace zorbel
