#pragma once

#include "foundation/loop/QelUpdater.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"
#include "platform/core/DateTime.h"

#include <optional>
#include <string>

namespace zorbel {

/// Where an event button of the map stands. A movable one goes to whichever side column is shorter.
ENUM(EventButtonType, LeftRight, Left, Right, Center);

/// The base of the map's event buttons. Each decides for itself whether its event runs, and asks the
/// `MapEventButtonHandler` to show or hide it. It is ticked twice a real second while its object is active.
///
/// Most buttons count an event's time down. Such a button answers `TimeLeft`, and the base does the rest: on its start
/// and on each tick it hides the button while the event is not live, and shows it with the time left in `TimerText`
/// while it is. The button keeps only what is its own: its pictures, its progress and its tap.
class MapEventButton : public QelButtonInteractable, public IUpdate {
public:
    static constexpr float TICK_SECONDS = 0.5f;

    EventButtonType EventButtonType = EventButtonType::LeftRight;
    /// Where a countdown button writes the time left of its event.
    MaybeRef<QelText> TimerText;
    FIELDS(EventButtonType, TimerText)

    /// Taps do nothing while a first-time tour holds the map.
    static bool IgnoreClick();
    ::zorbel::EventButtonType GetEventVButtonType() const { return EventButtonType; }
    /// The loop's tick, which leaves a hidden button idle unless it ticks while hidden.
    void QelUpdate() final;
    /// Shows or hides a countdown button by its event, and writes the time left.
    void RefreshCountdown();

protected:
    /// What a countdown button's event has left: nothing while it is not live; a negative time while the live event's
    /// end is not known yet, when the label keeps what it shows. A button that is no countdown answers nothing and
    /// keeps `CountsDown` false.
    virtual std::optional<TimeSpan> TimeLeft() const { return std::nullopt; }
    /// Whether the base shows and hides the button by `TimeLeft`.
    virtual bool CountsDown() const { return false; }
    /// Whether a hidden countdown button is still ticked, so that it shows itself as soon as its event goes live
    /// while the map is open. Other buttons stay idle while hidden.
    virtual bool TicksWhileHidden() const { return false; }
    /// The label's text for a known time left; the short form of the time unless a button says otherwise.
    virtual std::string TimeText(TimeSpan left) const;
    /// Run when a countdown finds its event live, after it showed the button.
    virtual void OnEventLive() {}
    /// Run when a countdown finds its event not live, after it hid the button.
    virtual void OnEventOver() {}

    void OnStart() override;
    void OnDestroy() override;
    /// The periodic work of a kind of button, after the countdown's.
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
