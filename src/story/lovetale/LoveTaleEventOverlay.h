#pragma once

#include "shell/map/buttons/MapEventButton.h"

#include <string>

namespace zorbel {

class QelText;

/// The love tale's button on the ordinary map, with the time left of the run.
class LoveTaleEventOverlay : public MapEventButton {
public:
    Ref<QelText> TimerText;
    Ref<SceneObject> banner;
    FIELDS(TimerText, banner)

    void OnClick() override;
    void LaunchLoveTale();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTimerUpdate(std::string time);
    void OnTimerEnd() { HideFromRow(); }
};

} // namespace zorbel
