#pragma once

#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"
#include "play/creatures/RescuedBirdState.h"

#include <optional>
#include <string>

namespace zorbel {

class Skeleton;

/// A penguin that waits for fish on a treat level. Each fish it eats counts as a landed creature.
class HungryBirdAnimation : public Component, public IGameplayAnim {
public:
    zorbel::RescueBirdTheme RescueBirdTheme = zorbel::RescueBirdTheme::None;
    Ref<SceneObject> FeedingPoint;
    Ref<Skeleton> skeleton;
    FIELDS(RescueBirdTheme, FeedingPoint, skeleton)

    RescuedBirdState currentState = RescuedBirdState::None;
    RescuedBirdState prevState = RescuedBirdState::None;
    /// All fish are in, or the level is lost.
    bool isFinal = false;
    /// While this is set, no other animation cuts in.
    bool IsPlayingEatingAnimation = false;

    /// A fish has been freed; it is eaten when it gets here.
    void Eat();
    void ChangeState(RescuedBirdState state);
    void PlayAnim(const std::string& name, bool loop, float timeScale = 1);
    std::string GetCurrentAnimation() const;
    void AskForFood();
    /// Plays what suits the state of the level.
    void animationCheck();
    ACTIONS(AskForFood, animationCheck)

    void BirdLanded(bool allLanded) override { isFinal = allLanded; }
    void Normal() override { ChangeState(RescuedBirdState::Idle); }
    void Lose() override;
    void GameOver() override { ChangeState(RescuedBirdState::GameEnd); }
    void Continue() override;
    void Win() override;

private:
    void OnStart() override;
    void OnFrame() override;

    void SetAnimationState();
    void OnAnimationComplete(const std::string& name);
    Routine EatOnArrival();

    float idleDuration = 2;
    float idleCounter = 0;
    /// The timer that ends the eating guard.
    std::optional<int> tweenId;
};

} // namespace zorbel
