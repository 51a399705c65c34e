#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/config/AppConfig.h"
#include "platform/core/Math.h"

#include <array>
#include <vector>

namespace zorbel {

class Skeleton;
class SpriteRenderer;
class TweenMe;

/// The gifts of the love tale's three stages.
namespace LoveTaleRewards {

/// Built at each call, so that a boost unlocked meanwhile changes what the stages give.
std::vector<AppConfig::LoveTaleGifts> GetLoveTaleStagesGifts();
/// Gives a stage's gifts in a burst from the box, and runs the callback once they are in.
void GiveStageClearGifts(int stage, Vec3 start, Vec3 second, Action onAwarded);

} // namespace LoveTaleRewards

/// The three gift boxes on the love tale's world. The handler opens one as its stage is completed; the third is the
/// tale's prize and opens over a full-screen overlay.
class LoveTaleGiftManager : public QelSingletonScene<LoveTaleGiftManager> {
public:
    static constexpr const char* IDLE_ANIMATION = "Idle";
    static constexpr const char* CLAIMED_ANIMATION = "Claimed";
    static constexpr const char* REVEALED_ANIMATION = "Reveal";

    std::vector<Ref<Skeleton>> giftSkeletons;
    Ref<SceneObject> finalOverlay, particles;
    MaybeRef<SpriteRenderer> tiki;
    /// Brings the third box to the middle of the screen, and takes it away again.
    MaybeRef<TweenMe> revealMover;
    FIELDS(giftSkeletons, finalOverlay, particles, tiki, revealMover)

    /// The run's given stage gifts, as the boxes last showed them.
    std::array<int, 3> rewardState{};

    /// Plays the box's opening; `onHandOver` runs in the frame in which its gifts are given, `onDone` once they are in.
    void OpenGiftBox(int stage, Action onHandOver, Action onDone);
    void UpdateGiftStates();
    void OnGiftClick(int stage);
    ACTIONS(OnGiftClick)

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void Give(int stage, Action onHandOver, Action onDone);
};

} // namespace zorbel
