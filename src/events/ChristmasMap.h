#pragma once

#include "platform/scene/Component.h"
#include "shell/map/MapUI.h"

#include <vector>

namespace zorbel {

class QelButtonInteractable;

/// Snow over the map in the Christmas season; outside it, the object goes.
class ChristmasTime : public Component {
public:
    Ref<SceneObject> snowEffects;
    FIELDS(snowEffects)

protected:
    void OnStart() override;
};

/// The Christmas offer on the map: gift buttons that sell the Christmas pack, shown on the map's own page in the
/// season.
class ChristmasSpecial : public Component {
public:
    std::vector<Ref<QelButtonInteractable>> giftButtons;
    FIELDS(giftButtons)

    void BtnEvent_Gift();
    ACTIONS(BtnEvent_Gift)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The gifts stand only on the map's own page.
    void ToggleGiftBox(MapUI::Screen screen);

    bool initialize = false;
};

} // namespace zorbel
