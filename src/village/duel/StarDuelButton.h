#pragma once

#include "shell/map/buttons/MapEventButton.h"

namespace zorbel {

/// The duel's button on the map, with the banner of its kind and the time left.
class StarDuelButton : public MapEventButton {
public:
    Ref<SceneObject> starbanner, goldPinBanner;
    FIELDS(starbanner, goldPinBanner)

    void OnEventInfoClick();
    void OnClick() override { OnEventInfoClick(); }

protected:
    void OnEnable() override;
    bool CountsDown() const override { return true; }
    std::optional<TimeSpan> TimeLeft() const override;
    void OnEventLive() override { SetBanner(); }

private:
    static bool IsDuelLive();
    void SetBanner();
};

} // namespace zorbel
