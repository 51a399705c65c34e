#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"

#include <string>
#include <vector>

namespace zorbel {

class Animator;

/// Directs the story clip in which the enemy captures the babies. Events on the clip's own timeline call its steps.
class PlayClip : public Component {
public:
    Ref<Animator> villain, wyvern, hero, genie, monkey, birdBlue, birdRed;
    Ref<SceneObject> trappedAnimals;
    FIELDS(villain, wyvern, hero, genie, monkey, birdBlue, birdRed, trappedAnimals)

    void AnimStart();
    void DragonAppear();
    void DragonReached();
    void ActivateSmoke();
    void BabyCaptured();
    ACTIONS(AnimStart, DragonAppear, DragonReached, ActivateSmoke, BabyCaptured)

private:
    void OnCreate() override;
    void PlayAfter(float seconds, const std::vector<Ref<Animator>>& actors, const std::string& state);
    void Fade(SceneObject& object, float from, float to, float seconds, float delay = 0);

    Ref<Animator> myAnim;
};

} // namespace zorbel
