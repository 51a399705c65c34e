#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"
#include "platform/audio/AudioClip.h"

#include <vector>

namespace zorbel {

class CanonSheild;
class CanvasGroup;
class GameplayController;
class InfiniteBubbleBoard;
class MoveMeManipulated;
class QelText;
class TweenMe;
class TweenScale;
struct PointerEvent;

/// The endless mode's layer over the level controller: the clock, the keys, the five boosts and the end of the run.
class NGameplayController : public QelSingletonScene<NGameplayController> {
public:
    Ref<QelText> scoreText, timeText, silverKeyText, goldKeyText;
    Ref<TweenScale> silverKeyTween, goldKeyTween;
    Ref<QelText> resultScore, resultBestScore, resultSilverKeys, resultGoldKeys, resultTime;
    Ref<SceneObject> leaderboardButton;
    Ref<TweenMe> parachuteOverlay, parachuteDescription, freezeOverlay;
    /// Has a `PointerTrigger`.
    Ref<CanvasGroup> parachuteTouchArea;
    Ref<CanonSheild> canonSheild;
    /// Its second child shows the key.
    Ref<MoveMeManipulated> rewardTemplate;
    Ref<SceneObject> rewardParent;
    /// Shown for as long as the praise lasts.
    Ref<QelText> praiseText;
    std::vector<AudioClip> winClips;
    FIELDS(scoreText, timeText, silverKeyText, goldKeyText, silverKeyTween, goldKeyTween, resultScore, resultBestScore,
           resultSilverKeys, resultGoldKeys, resultTime, leaderboardButton, parachuteOverlay, parachuteDescription,
           freezeOverlay, parachuteTouchArea, canonSheild, rewardTemplate, rewardParent, praiseText, winClips)

    /// The keys of this run that have arrived in the HUD.
    int SilverKey = 0, GoldKey = 0;
    /// Seconds survived.
    float GameplayDuration = 0;
    /// The first three stop the board's descent, the shield absorbs a defeat, and the last doubles the keys.
    bool IsBoostActive_Freeze = false, IsBoostActive_Parachute = false, IsBoostActive_SuperBomb = false,
         IsBoostActive_Sheild = false, IsBoostActive_DoubleKey = false;

    void Initialize();
    void ActivateBoost(BoostType boostType);
    void DeactivateBoostEffects(BoostType boostType);
    /// Picks the point on which the parachute comes down.
    void Event_OnTouch(const PointerEvent& pointerEvent);
    /// Pushes the board back up after a continue.
    void EnableShieldEffect();
    void OnCollectKey(int count, Vec3 position, bool isSilver);
    int GetHighScore() const;
    /// The end of the run, up to its results.
    Routine StartdVictorySequence();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    static Ref<GameplayController> GPlayCtrl();
    static Ref<InfiniteBubbleBoard> bubbleBoard();
    void UpdateHud();
    void StartParachute();
    void EndParachute();
    void StopPlay();
    void SubmitRun(int bestScore) const;
    void ShowResults(int bestScore);

    float freezeTime = 0;
};

} // namespace zorbel
