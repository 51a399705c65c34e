#pragma once

#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"

#include <string>

namespace zorbel {

class BabyButterfly;
class Skeleton;

/// Hovers above the board and keeps over her baby until it reaches the top row.
class MotherButterfly : public Component, public IGameplayAnim {
public:
    Ref<Skeleton> skeleton;
    /// The share of the distance to the baby that she closes in a second.
    float flowDelta = 1;
    FIELDS(skeleton, flowDelta)

    void SetBabyButterfly(Ref<BabyButterfly> baby);
    /// 1 while she looks left, -1 while she looks right.
    float CurrentScaleX() const;
    void SetCurrentScaleX(float scale);
    void PlayAnimation(const std::string& name, bool loop = true, float speed = 1);

    void Normal() override;
    void Lose() override;
    void GameOver() override;
    void Continue() override { Normal(); }
    void Win() override;

private:
    void OnFixedStep() override;

    Ref<BabyButterfly> babyButterfly;
};

} // namespace zorbel
