#pragma once

#include "events/liveops/LiveEventModel.h"
#include "foundation/loop/QelUpdater.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace zorbel {

class Image;
class ProgressBar_Controller;
class QelText;

/// The live event's part of the pre-level pop-up: the keys, the food or the puzzle collected so far, with the chest
/// once the goal is met; without an event, the level's goal with its banner.
class LiveOpsView : public Component {
public:
    Ref<SceneObject> DefaultContent;
    Ref<SceneObject> KeyRushContent;
    Ref<ProgressBar_Controller> KeyProgressionSlider;
    Ref<QelText> CurrentKeysCollected;
    Ref<SceneObject> ClaimButton;
    Ref<SceneObject> FeedFrenzyContent;
    Ref<ProgressBar_Controller> FeedFrenzyProgressionSlider;
    Ref<Image> FeedFrenzyBanner, FeedFrenzyCollectible, FeedFrenzyDish;
    Ref<QelText> FoodItemsCollected;
    Ref<SceneObject> PuzzleQuestContent;
    Ref<ProgressBar_Controller> PuzzleQuestProgressionSlider;
    std::vector<Ref<SceneObject>> puzzleParts;
    Ref<QelText> currentParts;
    Ref<SceneObject> puzzleBanner, puzzleQuestClaim;
    MaybeRef<Image> ThunderPowerUpSelectionImage, SplashPowerupSelectionImage, ArrowPowerupSelectionImage;
    Sprite Tick;
    Ref<Image> banner;
    Ref<QelText> gameModeTitle;
    FIELDS(DefaultContent, KeyRushContent, KeyProgressionSlider, CurrentKeysCollected, ClaimButton, FeedFrenzyContent,
           FeedFrenzyProgressionSlider, FeedFrenzyBanner, FeedFrenzyCollectible, FeedFrenzyDish, FoodItemsCollected,
           PuzzleQuestContent, PuzzleQuestProgressionSlider, puzzleParts, currentParts, puzzleBanner, puzzleQuestClaim,
           ThunderPowerUpSelectionImage, SplashPowerupSelectionImage, ArrowPowerupSelectionImage, Tick, banner,
           gameModeTitle)

    void SetPlayPopup();
    void SetPopupUI(LiveEvent type);
    void SetPopUpUIForGameMode(int level);
    void SetBanner(int level);
    void SetPowerups();
    void OpenKeyEventChest();
    void OnCrownRushHelpClick() {}
    ACTIONS(OpenKeyEventChest, OnCrownRushHelpClick)

protected:
    void OnEnable() override { SetPlayPopup(); }

private:
    void ShowTimer(bool shown);
};

/// The countdown of the live event on the pre-level pop-up, and its close button.
class LiveOpsTimer : public QelUpdater {
public:
    Ref<QelText> TimerText;
    Ref<LiveOpsView> LiveOpsView;
    FIELDS(TimerText, LiveOpsView)

    void ClosePopup();
    ACTIONS(ClosePopup)

protected:
    void QelUpdate() override;
};

} // namespace zorbel
