#pragma once

#include "shell/map/MapEventButton.h"

namespace zorbel {

class QelText;

/// The duel's button on the map, with the banner of its kind and the time left.
class StarDuelButton : public MapEventButton {
public:
    Ref<QelText> TimerText;
    Ref<SceneObject> starbanner, goldPinBanner;
    FIELDS(TimerText, starbanner, goldPinBanner)

    void OnEventInfoClick();
    void OnClick() override { OnEventInfoClick(); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void UpdateEvent() override;

private:
    static bool IsDuelLive();
    void SetBanner();
};

} // namespace zorbel
