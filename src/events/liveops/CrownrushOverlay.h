#pragma once

#include "platform/render/Sprite.h"
#include "shell/map/buttons/MapEventButton.h"

namespace zorbel {

class Image;
class ProgressBar_Controller;
class QelText;

/// The live event's button on the map: its picture, how far the player has come and the time left. A tap opens the
/// event's own pop-up.
class CrownrushOverlay : public MapEventButton {
public:
    Ref<Image> Icon;
    MaybeRef<SceneObject> CrownrushInfoParent;
    /// Where the pop-ups are made; the map's place for event pop-ups unless given.
    MaybeRef<SceneObject> LiveOpsPopupParent;
    Sprite KeyRushIcon;
    MaybeRef<ProgressBar_Controller> progressBar;
    MaybeRef<QelText> progress;
    FIELDS(Icon, CrownrushInfoParent, LiveOpsPopupParent, KeyRushIcon, progressBar, progress)

    void UpdateHUD();
    void OnEventInfoClick();
    void OnClick() override { OnEventInfoClick(); }

protected:
    void OnStart() override;
    void OnDestroy() override;
    bool CountsDown() const override { return true; }
    /// An event may start on a resume while the map is open; the button shows at the next tick.
    bool TicksWhileHidden() const override { return true; }
    std::optional<TimeSpan> TimeLeft() const override;
    /// Until the trusted clock is ready the time is not shown.
    void OnEventLive() override;
    void OnEventOver() override;

private:
    /// Whether the button shows a live event, whose picture and count it has set.
    bool shownEvent = false;
};

} // namespace zorbel
