#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Curve.h"

#include <string>
#include <vector>

namespace zorbel {

class Skeleton;

/// One piece of a snowman: its pale place on him, and the piece itself.
struct Parts {
    Ref<SceneObject> Empty, Fill;
    FIELDS(Empty, Fill)
};

/// A snowman of the snowman levels, made of the pieces that the player frees. The pieces not needed by the level
/// stand on him from the start; the others fly to him one by one.
class SnowMan : public Component {
public:
    std::vector<Parts> parts;
    int partsToReveal = 4;
    Curve animationcurve;
    Ref<Skeleton> skeletoneAnimation;
    MaybeRef<SceneObject> startPoint, endPoint;
    int counter = 0;
    FIELDS(parts, partsToReveal, animationcurve, skeletoneAnimation, startPoint, endPoint, counter)

    static inline const std::vector<std::string> animations = {"Win",  "GameOver", "Happy rescued",
                                                               "Idle", "Idle_02",  "Thankyou"};

    /// The first `count` pieces, in the shuffled order, are to be won; the rest stand finished.
    void Initilize(int count);
    /// Flies piece `index` from where it was freed to its place.
    void ActivatePart(int index, Vec3 position);
    /// Reveals the next piece from the middle of the world; after the last, he wins or loses at random.
    void FakeReveling();
    /// Reveals a piece every `seconds` until none is left.
    void InvokeFakeReveling(float seconds);

    void PlayWin();
    void PlayGameOver();
    void PlayIdle();

protected:
    void OnEnable() override;

private:
    void OnAnimationComplete(const std::string& name);
    Routine RevealEvery(float seconds);

    bool shuffled = false, complete = false;
    RoutineHandle fakeReveling;
};

/// The snowman of a snowman level, one of six made from the templates "SnowMan_1" to "SnowMan_6". Each freed piece
/// flies to him and counts as rescued when it arrives. In any other level it removes itself.
class SnowManHandler : public QelSingletonScene<SnowManHandler> {
public:
    Ref<SceneObject> revealEffect;
    int availableSnowMan = 6;
    FIELDS(revealEffect, availableSnowMan)

    MaybeRef<SnowMan> snowMan;
    int revealCount = 0, partsToReveal = 0, currentRevealed = 0;

    /// A piece has been freed at that place.
    void ActivatePart(Vec3 position);
    void OnGameWon();
    void OnGameLoss();

private:
    void OnStart() override;
    void InitilizeSnowMan();
};

} // namespace zorbel
