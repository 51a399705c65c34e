#pragma once

#include "foundation/loop/QelUpdater.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"

#include <optional>

namespace zorbel {

/// Where an event button of the map stands. A movable one goes to whichever side column is shorter.
ENUM(EventButtonType, LeftRight, Left, Right, Center);

/// The base of the map's event buttons. Each decides for itself whether its event runs, and asks the
/// `MapEventButtonHandler` to show or hide it. It is ticked twice a real second while its object is active.
class MapEventButton : public QelButtonInteractable, public IUpdate {
public:
    static constexpr float TICK_SECONDS = 0.5f;

    EventButtonType EventButtonType = EventButtonType::LeftRight;
    FIELDS(EventButtonType)

    /// Taps do nothing while a first-time tour holds the map.
    static bool IgnoreClick();
    ::zorbel::EventButtonType GetEventVButtonType() const { return EventButtonType; }
    /// The loop's tick, which leaves a hidden button idle.
    void QelUpdate() final;

protected:
    void OnStart() override;
    void OnDestroy() override;
    /// The periodic work of a kind of button.
    virtual void UpdateEvent() {}
    /// Asks the map's handler, when the scene has one, to show or hide the button; `toShow` is the object that
    /// appears and goes, the button's own unless given.
    void ShowInRow();
    void ShowInRow(Ref<SceneObject> toShow);
    void HideFromRow();
    void HideFromRow(Ref<SceneObject> toShow);

private:
    std::optional<int> updaterId;
};

} // namespace zorbel
