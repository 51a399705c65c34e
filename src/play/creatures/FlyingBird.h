#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace zorbel {

class AnimalItem;
class PathMover;

/// The animal that flies across one level in four. A shot that hits it earns coins, once for each level.
class FlyingBird : public Component {
public:
    static constexpr float HIT_RADIUS = 0.3f;
    static inline Ref<FlyingBird> Instance;

    /// A particle system whose sprites hold a quarter for each animal.
    Ref<SceneObject> birdHitPFX;
    FIELDS(birdHitPFX)

    bool isPause = false;
    /// An animal is out and can be hit.
    bool isAlive = false;
    bool isGameOver = false;

    void InitializeBird();
    bool IsHitByBubble(Vec3 position) const;
    void ShowBirdBrust();
    void OnGamePause(bool paused);
    void GameOver() { isGameOver = true; }

    /// The waypoints at which it rests.
    void OffScreenPoint();
    void ScreenPoint() { OffScreenPoint(); }
    ACTIONS(OffScreenPoint, ScreenPoint)
    void PauseAnim(float seconds);
    void ResumeAnim();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<AnimalItem> PickAnimal() const;
    void ShowFeathers();
    void PlayAnim(const std::string& name);
    void DelayCall(float seconds, Action action);

    std::vector<Ref<AnimalItem>> myAnimals;
    Ref<AnimalItem> bird;
    Ref<PathMover> birdMover;
};

} // namespace zorbel
