#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace zorbel {

class Image;
class PlaneTweener;

/// The map's second button of the live event. While a live event is on record, ended or not, it shows with that
/// event's picture in place of the daily quest's button; a tap opens the event's pop-up.
class EventButton : public QelButtonInteractable {
public:
    MaybeRef<SceneObject> LiveOpsPopup;
    /// The daily quest's button, which it stands in for while it shows.
    MaybeRef<SceneObject> QuestButton;
    MaybeRef<Image> Icon, HUDIcon;
    /// The event's pictures by its kind; the first, for no event, is never shown.
    std::vector<Sprite> IconSprites;
    /// Set on the map but not used.
    MaybeRef<::zorbel::PlaneTweener> PlaneTweener;
    FIELDS(LiveOpsPopup, QuestButton, Icon, HUDIcon, IconSprites, PlaneTweener)

    void CheckVisibility();
    void SetIcon();
    void OnClick() override;

protected:
    void OnEnable() override;
};

} // namespace zorbel
