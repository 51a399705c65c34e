#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/core/DateTime.h"

#include <optional>

namespace zorbel {

class Image;
class PlaneTweener;
class QelText;

/// The pre-level pop-up's tag for the short event that is live: its picture, its name and its time left. A tap tells
/// more of it. Of two live events the one earlier in the rotation shows.
class ShortEventUI : public QelUpdater {
public:
    Ref<Image> boosterIcon;
    Ref<QelText> eventTimer, eventName;
    Ref<PlaneTweener> eventInfo;
    FIELDS(boosterIcon, eventTimer, eventName, eventInfo)

    void Show();
    void OnTagClick();
    void HideEventInfo();
    ACTIONS(OnTagClick, HideEventInfo)

protected:
    void QelUpdate() override;

private:
    /// The time left of the first live event, or none.
    static std::optional<TimeSpan> LiveTimeLeft();
};

} // namespace zorbel
