#pragma once

#include "events/schedule/ShortEventSchedular.h"
#include "events/short/ShortEventRecord.h"
#include "foundation/QelSingleton.h"
#include "foundation/storage/QelJsonConvert.h"

#include <optional>

namespace zorbel {

/// What happy hour and free booster share: one run record under one key, started together with its intro and booked
/// in the short rotation, and rated in its last minutes. `T` names its key (`PP_EVENT_DATA_KEY`), its turn (`EVENT`),
/// its length (`EVENT_TIME_IN_MINUTES`), its rating minutes (`RATING_MINUTES`) and its intro (`ShowEventPopUp`).
template <class T>
class ShortEventRun : public QelSingleton<T> {
public:
    std::optional<ShortEventRecord> EventData;

    bool IsEventLive() const { return EventData && EventData->IsLive(); }
    TimeSpan GetTimeRemaining() const { return EventData ? EventData->Remaining() : TimeSpan::Zero(); }

    void ShowEventStartPopUp() {
        EventData = ShortEventRecord::Lasting(T::EVENT_TIME_IN_MINUTES);
        static_cast<T*>(this)->ShowEventPopUp();
        ShortEventSchedular::ScheduleEvent(T::EVENT, T::EVENT_TIME_IN_MINUTES);
        // Stored with the rest it has booked, so that a restart finds the event running.
        Save();
    }

    /// In the last minutes, or once over.
    bool CanRate() const { return GetTimeRemaining().TotalMinutes() < T::RATING_MINUTES; }

    void FinishEvent() {
        EventData.reset();
        Save();
    }

    void Init() override {
        QelSingleton<T>::Init();
        EventData = QelJsonConvert::DeserializePlayerPrefs<std::optional<ShortEventRecord>>(T::PP_EVENT_DATA_KEY);
    }

    void Save() override { QelJsonConvert::SerializePlayerPrefs(T::PP_EVENT_DATA_KEY, EventData); }
};

} // namespace zorbel
