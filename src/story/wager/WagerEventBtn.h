#pragma once

#include "shell/map/MapEventButton.h"

namespace zorbel {

class QelText;

/// The wager's button on the map, with the time left of the run.
class WagerEventBtn : public MapEventButton {
public:
    Ref<QelText> timerText;
    FIELDS(timerText)

    /// Stands in the map's columns while a run is live, and leaves them otherwise.
    void ShowBtn();
    void OnClick() override;

protected:
    void OnEnable() override;
    void UpdateEvent() override;
};

} // namespace zorbel
