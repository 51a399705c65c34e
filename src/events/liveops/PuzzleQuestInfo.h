#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Image;
class PlaneTweener;
class ProgressBar_Controller;
class QelText;

/// The puzzle quest's pop-up, from the map's live-event button: the puzzle with the parts found so far on its base.
/// Play leads to the highest level; a whole puzzle can only be collected, which opens its chest and ends the event.
class PuzzleQuestInfo : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> EventTitle, EventDescription;
    Ref<ProgressBar_Controller> progress;
    Ref<QelText> progressText;
    /// In the puzzle's order.
    std::vector<Ref<Image>> puzzleParts;
    Ref<Image> baseImage, progressImage;
    Ref<QelText> buttonText;
    Ref<SceneObject> closeBtn;
    /// The tick of taking part.
    MaybeRef<SceneObject> Check;
    FIELDS(tweener, EventTitle, EventDescription, progress, progressText, puzzleParts, baseImage, progressImage,
           buttonText, closeBtn, Check)

    void RefreshUI();
    void OnPlayBtnClick();
    void OpenPuzzleEventChest();
    void Toggle();
    void Close();
    ACTIONS(OnPlayBtnClick, Toggle, Close)

protected:
    void OnEnable() override { RefreshUI(); }

private:
    void SetProgress();
};

} // namespace zorbel
