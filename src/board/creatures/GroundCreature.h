#pragma once

#include "board/creatures/FaceDirection.h"
#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"

#include <string>
#include <vector>

namespace zorbel {

class QelAudioSource;
class Skeleton;

ENUM(BabyBirdType, Landing_Bird, Fly_Away_Bird, Attacking_Bird);

/// What rescued chicks and baby animals have in common: they come down in a landing area, and then rest and stroll
/// about by turns at the foot of the screen.
class GroundCreature : public Component, public IGameplayAnim {
public:
    BabyBirdType babybirdType = BabyBirdType::Landing_Bird;
    std::vector<Ref<RectTransform>> landingAreas;
    MaybeRef<QelAudioSource> audioSource;
    /// Left, right, bottom and top in the parent's space; the second is for tall screens.
    Vec4 walkArea{0}, walkAreaExtended{0};
    /// The margin kept from the walk area's edges.
    float minimumWalkDistance = 0;
    FIELDS(babybirdType, landingAreas, audioSource, walkArea, walkAreaExtended, minimumWalkDistance)

    FaceDirection flipStyle = FaceDirection::NONE;
    Ref<Skeleton> spineAnimation;
    /// The level's last creature is in, and strolling is over.
    bool isFinalBirdLanded = false;
    std::string lastPlayedAnimation;

    void BirdLanded(bool allLanded) override { isFinalBirdLanded = allLanded; }
    void DelayCall(float delay, Action action);
    /// Turns evenly in the plane of the screen.
    void Rotate(float degrees, float seconds);

protected:
    /// How long before touching down the landing animation starts.
    static constexpr float LANDING_LEAD = 0.16f;
    static constexpr float WALK_AWAY_DISTANCE = 5;

    void OnDisable() override;
    virtual void OnAnimationComplete(const std::string& name) = 0;

    void BindAnimationState();
    void PlayAnim(const std::string& name, bool loop, float timeScale = 1);
    void AddAnim(const std::string& name, bool loop, float delay);
    void FlipForTarget(float x);
    /// Whether it must be mirrored to look at that place.
    virtual bool TurnsFor(float x) const;

    Vec2 RandomLandingPoint() const;
    static Vec2 RandomLandingBend();
    /// Takes its depth from its height, sounds and reports.
    void TouchDown();

    void StartWalk(const std::string& animation);
    /// One frame of resting and of walking. Each answers whether it is over.
    bool StepIdle();
    bool StepWalk(float speed);
    /// Leaves the screen to the right.
    void WalkAway(const std::string& animation, float seconds);

    float idleDuration = 0;
    int happyAnimCount = 0;

private:
    bool CanPlay(const std::string& name) const;

    Vec3 newLocation{0};
    float idleCounter = 0;
};

} // namespace zorbel
