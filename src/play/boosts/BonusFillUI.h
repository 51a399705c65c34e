#pragma once

#include "gamedata/inventory/TimelyEventsManager.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Image;
class Label;

/// Fills up as a timed bonus comes due. It then shows its objects or, if it has none, says that the bonus is ready; a
/// tap then collects the bonus and starts the wait again.
class BonusFillUI : public Component {
public:
    TimelyEventsManager::BonusEvents bonusEvent = TimelyEventsManager::BonusEvents::None;
    Ref<Image> image;
    Ref<Label> text;
    std::vector<Ref<SceneObject>> animatedObjToActivate;
    bool CheckForDestroyedObjects = true;
    FIELDS(bonusEvent, image, text, animatedObjToActivate, CheckForDestroyedObjects)

    /// Gives the bonus if it is due and the player has room for it; does nothing otherwise.
    void Collect();
    ACTIONS(Collect)

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    void OnFrame() override;

    /// False, with the component disabled, when it is set up wrongly.
    bool Refresh();
    /// False when one of them has been destroyed.
    bool ShowObjects(bool shown);
    Routine DropDestroyedObjects();
    /// False when the player has no room for it, in which case it stays due.
    bool Give(const TimelyEventsManager::BonusEventState& state);

    DateTime fireTime;
    float totalSeconds = 0;
    bool bonusReady = false;
};

} // namespace zorbel
