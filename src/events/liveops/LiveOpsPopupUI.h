#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Image;
class PlaneTweener;
class ProgressBar_Controller;
class QelText;

/// The key rush's pop-up, from the map's live-event button: its banner, the keys collected of those the chest needs,
/// and the switch for taking part in live events.
class LiveOpsPopupUI : public Component {
public:
    Ref<PlaneTweener> tweener;
    MaybeRef<Image> CurrentEvent;
    /// The tick of taking part.
    Ref<SceneObject> Check;
    /// By kind of event.
    std::vector<Sprite> Banners;
    Ref<Image> Banner;
    Ref<QelText> EventTitle, EventDescription;
    Ref<SceneObject> progressParent;
    Ref<ProgressBar_Controller> progress;
    Ref<QelText> progressText;
    FIELDS(tweener, CurrentEvent, Check, Banners, Banner, EventTitle, EventDescription, progressParent, progress,
           progressText)

    void RefreshUI();
    void Toggle();
    void Close();
    ACTIONS(Toggle, Close)

private:
    void SetEventImage();
    void SetProgress();
};

} // namespace zorbel
