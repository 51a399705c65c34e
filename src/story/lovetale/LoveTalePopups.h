#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/inventory/BoostType.h"
#include "platform/render/Sprite.h"
#include "story/lovetale/LoveTaleProgress.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class Image;
class PlaneTweener;
class ProgressBar_Controller;
class QelText;

/// Closes a love-tale pop-up through its tweener, then destroys it. These pop-ups are only made and activated: their
/// tweeners show them on enabling.
void CloseLoveTalePopup(const Ref<PlaneTweener>& tweener, Action then = {});

/// The tale in a few lines, with the run's time left; on the normal map its Go button enters the tale.
class LoveTaleInfo : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<SceneObject> goButton, closeButton;
    Ref<QelText> timerText;
    FIELDS(tweener, goButton, closeButton, timerText)

    void LaunchLoveTale();
    void HidePopup();
    ACTIONS(LaunchLoveTale, HidePopup)

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimerUpdate(std::string time);
    void OnTimerEnd();
};

/// The play pop-up of a love-tale level: its stage, the bar through the tale, and Play, which spends no life.
class LoveTalePreLevelPopup : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<SceneObject> boosterInfo;
    Ref<QelText> currentLevel;
    Ref<ProgressBar_Controller> progressBar;
    /// By the number of levels won.
    std::vector<float> progressVal;
    FIELDS(tweener, boosterInfo, currentLevel, progressBar, progressVal)

    void Setup(int levelNumber);
    void PlayGame();
    void OnPlayPressed() { PlayGame(); }
    void ShowBoosterInfo();
    void HidePopup();
    ACTIONS(PlayGame, ShowBoosterInfo, HidePopup)

private:
    int _levelNumber = 1;
};

/// A boost for the next love-tale level for a rewarded video.
class LoveTalePreLevelFreeVideo : public QelButtonInteractable {
public:
    static constexpr const char* EVENT_KEY = "LoveTale_PreLevel_Boost";
    /// The boosts that a video may bring, one of them at random.
    static constexpr std::array PreLevelBoostList{BoostType::Arrow, BoostType::Splash};

    /// The pop-up it stands in, unless given.
    MaybeRef<LoveTalePreLevelPopup> preLevelPopUp;
    FIELDS(preLevelPopUp)

    void OnClick() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Refresh();
};

/// The win of a love-tale level: the stage as it stood when the level began.
class LoveTaleWinPopup : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> levelText;
    std::vector<Ref<SceneObject>> stageIndicator;
    Ref<ProgressBar_Controller> progressBar;
    std::vector<Ref<QelText>> levelTxt;
    std::vector<LoveTaleProgressVal> progressValue;
    FIELDS(tweener, levelText, stageIndicator, progressBar, levelTxt, progressValue)

    void OnNextPressed();
    void OnClosePressed() { OnNextPressed(); }
    ACTIONS(OnNextPressed, OnClosePressed)

protected:
    void OnEnable() override;
};

/// The loss of a love-tale level, which takes the run back to its stage's first level.
class LoveTaleLossPopup : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> levelText;
    Ref<ProgressBar_Controller> progress;
    std::vector<Ref<SceneObject>> levels;
    std::vector<Ref<QelText>> levelTxt;
    std::vector<LoveTaleProgressVal> progressValue;
    FIELDS(tweener, levelText, progress, levels, levelTxt, progressValue)

    void OnRestartPressed();
    void OnClosePressed() { OnRestartPressed(); }
    ACTIONS(OnRestartPressed, OnClosePressed)

protected:
    void OnEnable() override;
};

/// The tale cleared: its collect ends the run and leaves the tale.
class LoveTaleEventClearPopup : public Component {
public:
    Ref<PlaneTweener> tweener;
    FIELDS(tweener)

    void CollectRewards();
    void HidePopup();
    ACTIONS(CollectRewards, HidePopup)
};

/// A fresh run from level 1, for coins that rise with each restart of the event window.
class LoveTaleFailPopup : public Component {
public:
    Ref<QelText> coinsCountText;
    Ref<PlaneTweener> tweener;
    FIELDS(coinsCountText, tweener)

    int currentPrice = 0;

    void OnPurchasePressed();
    void ClosePressed();
    /// Starts the fresh run and enters the tale.
    void Relaunch();
    ACTIONS(OnPurchasePressed, ClosePressed)

protected:
    void OnStart() override;
};

/// A fresh run for five rewarded videos, a few minutes apart.
class LoveTaleVideoHandler : public Component {
public:
    static constexpr int MAX_VIDEOS_TO_WATCH = 5;
    static constexpr const char* LOCATION = "LOVE_TALE_MAP";

    Ref<QelText> videoButtonText;
    Ref<Image> videoIcon;
    Sprite videoSprite, flowerSprite;
    Ref<SceneObject> info;
    Ref<QelButtonInteractable> rewardedButton;
    Ref<LoveTaleFailPopup> loveTaleFailPopup;
    FIELDS(videoButtonText, videoIcon, videoSprite, flowerSprite, info, rewardedButton, loveTaleFailPopup)

    void WatchVideo();
    ACTIONS(WatchVideo)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnRewardedVideoLoaded();
};

} // namespace zorbel
