#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Animator;
class BoostButton;
class FreePreLevelBoostButton;
class Image;
class LevelFinishPerksUI;
class MR_PlayPopUp;
class PlaneTweener;
class QelText;
class ShortEventUI;

/// The map's pop-up for one level before it is played: its number, best score and stars, the boosts to take along,
/// what a win of it brings besides, the short event and the race. Play spends a life and opens the level; without a
/// life it opens the life shop. The map opens it for the queued level once all has settled.
class PreLevelPopUp : public Component {
public:
    Ref<PlaneTweener> tween;
    Ref<SceneObject> bestScoreObj;
    Ref<QelText> bestScoreText, levelText;
    std::vector<Ref<SceneObject>> highestStars;
    /// Covers the Play button while the level is being opened.
    MaybeRef<SceneObject> playButtonLayover;
    MaybeRef<SceneObject> lifeInfo;
    MaybeRef<Animator> toPlayClick;
    std::vector<Ref<BoostButton>> preLevelBoostsBtn;
    MaybeRef<FreePreLevelBoostButton> freePreLevelBoostButton;
    MaybeRef<Image> crownIcon;
    MaybeRef<Animator> crownAnimator;
    /// By crown id.
    std::vector<Sprite> CrownSprites;
    MaybeRef<Image> eventIcon;
    MaybeRef<MR_PlayPopUp> raceLeaderboard;
    /// What a win at the first try adds.
    MaybeRef<SceneObject> firstTryGoldenPin;
    MaybeRef<ShortEventUI> powerUpRushUI;
    Ref<SceneObject> LvlFinishPerksObjParent;
    FIELDS(tween, bestScoreObj, bestScoreText, levelText, highestStars, playButtonLayover, lifeInfo, toPlayClick,
           preLevelBoostsBtn, freePreLevelBoostButton, crownIcon, crownAnimator, CrownSprites, eventIcon,
           raceLeaderboard, firstTryGoldenPin, powerUpRushUI, LvlFinishPerksObjParent)

    static int QueuedLevel();
    static int QueuedStar();

    void Show();
    void PlayGame();
    void ClosePlayDialog(Action onClosed);
    void Close() { ClosePlayDialog({}); }
    ACTIONS(PlayGame, Close)
    void Clean();
    /// -1 takes the crown away.
    void SetCrown(int crownId);

    /// The map's walks take this much longer on a slow build.
    static float DelayMulti();
    bool IsMaxLevel() const;
    // What else a win of the queued level brings.
    bool IsGoldPinValid() const;
    bool IsPiggyCoinValid() const;
    bool IsRaidGemsValid() const;
    /// Opens the level without spending a life.
    Routine LoadLevel();

private:
    void Initialize();
    void CheckForTutorial();
    void ShowLevelFinishPerksUI();
    Routine StartPlaying();

    Ref<LevelFinishPerksUI> perksUI;
};

} // namespace zorbel
