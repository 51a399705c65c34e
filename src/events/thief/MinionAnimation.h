#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/core/Math.h"
#include "platform/scene/Routine.h"
#include "presentation/animation/AnimName.h"

#include <string>

namespace zorbel {

class CatchTheThiefTreasureBox;
class Image;
class ProgressBar_Controller;
class Skeleton;

/// The thief on the world map: his animations, which lead one into the next, his hops up the map to his level, and the
/// bar of his time over his head while he sleeps.
class MinionAnimation : public QelUpdater {
public:
    Ref<Skeleton> skeleton;
    Ref<CatchTheThiefTreasureBox> treasureBox;
    Ref<SceneObject> ProgressionBarCanvas;
    Ref<ProgressBar_Controller> ProgressionSlider;
    /// What the bar's fill is painted with.
    Ref<Image> ProgressionFill;
    Color greenBarColor{0.42f, 0.86f, 0.29f, 1}, redBarColor{1, 0.35f, 0.3f, 1};
    Ref<SceneObject> infoButton;
    /// Dims the map during the jump.
    MaybeRef<SceneObject> overlay;
    MaybeRef<SceneObject> thiefPFX;
    FIELDS(skeleton, treasureBox, ProgressionBarCanvas, ProgressionSlider, ProgressionFill, greenBarColor, redBarColor,
           infoButton, overlay, thiefPFX)

    /// Fast from level 100 on, or after a double tap.
    bool IncreaseSpeed() const;
    float AnimSpeed() const { return IncreaseSpeed() ? 1.5f : 1.0f; }

    void PlayAnim(const std::string& name, bool loop, float timeScale);
    /// Starts the chain of the chase: idle once, the theft, the hops and the sleep.
    void MoveMinionToTarget();
    void PlayIdleAnim(bool stay);
    void PlayChestPickAnim();
    void PlayJumpAnim();
    void PlaySleepAnim();
    void PlaySleepAnimationOnTarget();
    void EnableMapTouch();
    void PlayMinionCaughtAnim();
    void PlayChestDropAnim() { PlayAnim(AnimName::MinionOtterAnimation::StealDrop, false, AnimSpeed()); }
    void PlayMinionRunAnimation() { PlayAnim(AnimName::MinionOtterAnimation::WakeUp, false, AnimSpeed()); }
    void HideTreasureBox();
    void OpenTreasureBox();
    void ShowEventInfoPopUp();
    ACTIONS(ShowEventInfoPopUp)

protected:
    void OnStart() override;
    void OnDestroy() override;
    void QelUpdate() override;

private:
    void OnAnimationComplete(const std::string& name);
    void OnDoubleClick();
    Routine MoveMinionToTargetLevel();

    std::string lastPlayedAnimation;
    bool stayInIdle = false;
    bool isSpeedUpdateRequested = false;
    bool subscribed = false;
};

} // namespace zorbel
