/*
 * Moves the mother sideways after her baby in fixed steps and maps the gameplay events to her
 * animations. The following needs SetBabyButterfly to have been called and pauses with the game;
 * the animations do not depend on it.
 */
#include "play/butterfly/MotherButterfly.h"

#include "platform/animation/Skeleton.h"
#include "play/GameplayController.h"
#include "play/butterfly/BabyButterfly.h"
#include "presentation/animation/AnimName.h"
#include "presentation/animation/FigureAnimation.h"

namespace zorbel {

COMPONENT(MotherButterfly);

using Anim = AnimName::MotherButterflyAnimation;

void MotherButterfly::SetBabyButterfly(Ref<BabyButterfly> baby) {
    babyButterfly = baby;
}

float MotherButterfly::CurrentScaleX() const {
    return skeleton->scaleX;
}

void MotherButterfly::SetCurrentScaleX(float scale) {
    skeleton->scaleX = scale;
}

void MotherButterfly::OnFixedStep() {
    constexpr float SMALLEST_STEP = 0.001f;
    if (!babyButterfly || babyButterfly->CurrentNode.y == 0)
        return;
    if (const auto level = GameplayController::Instance(); !level->gameStarted || level->gamePaused)
        return;
    const Vec3 place = Owner().Position();
    const float babyX = babyButterfly->Owner().Position().x;
    // The step is a share of the distance that is left, so she slows down as she gets closer. Once
    // a step falls below SMALLEST_STEP she stays where she is and keeps her facing, which would
    // otherwise be set anew for movements too small to see.
    const float x = Lerp(place.x, babyX, flowDelta * Time::STEP);
    if (std::abs(x - place.x) < SMALLEST_STEP)
        return;
    SetCurrentScaleX(babyX > x ? -1 : 1);
    Owner().SetPosition({x, place.y, place.z});
}

// A request that comes before the skeleton has an animation state is dropped, not kept for later.
void MotherButterfly::PlayAnimation(const std::string& name, bool loop, float speed) {
    if (skeleton->HasState())
        PlayFromStart(*skeleton, name, loop, speed);
}

void MotherButterfly::Normal() {
    PlayAnimation(Anim::IDLE);
}

// Losing shows her worried, as Continue may still bring her back to idle; the LOSE animation is
// left to GameOver.
void MotherButterfly::Lose() {
    PlayAnimation(Anim::WORRIED);
}

void MotherButterfly::GameOver() {
    PlayAnimation(Anim::LOSE);
}

void MotherButterfly::Win() {
    PlayAnimation(Anim::WIN);
}

} // namespace zorbel
