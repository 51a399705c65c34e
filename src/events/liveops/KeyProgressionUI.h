#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Image;
class PlaneTweener;
class ProgressBar_Controller;
class QelText;

/// The strip that shows a live event's progress inside a level: it springs up when an event bubble is popped, counts
/// the item in when it lands, and closes a moment later.
class KeyProgressionUI : public Component {
public:
    Ref<QelText> Progression, Target;
    Ref<ProgressBar_Controller> ProgressionSlider;
    Ref<Image> frenzyFinalDishIcon, frenztFoodItemsIcon;
    Ref<SceneObject> keyIcon, keyChest, puzzleObj1, puzzleObje2;
    /// Seconds for which it stays open.
    float ActiveTime = 1;
    int KeyProgress = 0, KeyTarget = 0;
    FIELDS(Progression, Target, ProgressionSlider, frenzyFinalDishIcon, frenztFoodItemsIcon, keyIcon, keyChest,
           puzzleObj1, puzzleObje2, ActiveTime, KeyProgress, KeyTarget)

    void UpdateHUD();
    void Show();
    void Close();

protected:
    void OnStart() override;

private:
    Routine CloseLater();

    Ref<PlaneTweener> tweener;
};

} // namespace zorbel
