#pragma once

#include "shell/map/MapEventButton.h"

namespace zorbel {

class QelText;

/// The thief's button on the map, with the time until he wakes.
class CatchTheThiefEventOverlay : public MapEventButton {
public:
    Ref<QelText> TimerText;
    FIELDS(TimerText)

    void OnClick() override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void UpdateEvent() override;

private:
    static bool IsEventIntroShown();
    void OnEventStarted() { ShowInRow(); }
};

} // namespace zorbel
