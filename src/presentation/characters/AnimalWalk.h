#pragma once

#include "gamedata/themes/Animals.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class PathMover;

/// A background animal. It walks while the parameter "Show" of its object's animator is set.
class AnimalAnimator : public Component {
public:
    Animals me = Animals::None;
    FIELDS(me)

    void StartAnim() { SetShow(true); }
    void StopAnim() { SetShow(false); }

private:
    void SetShow(bool show);
};

/// Sends one of the unlocked animals across the level now and then. They are drawn facing left, under a path mover
/// whose points run from left to right.
class AnimalWalk : public Component {
public:
    /// No further walk starts.
    void GameOver() { isGameOver = true; }
    /// The animal stands still for a while.
    void PauseAnim(float delay);
    /// For the ends of the path: the animal shows where its walk begins and vanishes where it ends.
    void LeftCorner();
    void RightCorner();
    ACTIONS(PauseAnim, LeftCorner, RightCorner)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChooseAnimal();
    void WalkAfter(float leastSeconds, float mostSeconds);
    void Walk();

    Ref<PathMover> animalMover;
    std::vector<Ref<AnimalAnimator>> myAnimals, unlockedAnims;
    Ref<AnimalAnimator> animal;
    /// From left to right.
    bool isStraight = false;
    bool isGameOver = false;
};

/// Hides its object if the player has switched the animals off. It does not follow later changes.
class AnimalSettingVisibility : public Component {
private:
    void OnStart() override;
};

} // namespace zorbel
