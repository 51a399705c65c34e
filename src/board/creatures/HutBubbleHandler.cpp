/*
 * Plays one of two parts, chosen by `isDeath` at the start. The hut loops its captured animation
 * until `BreakTheHut` plays the rescue. The released bird takes a number from the shared
 * `birdCounter`, flies to a landing spot, settles into an idle loop and celebrates when the game
 * is won.
 */
#include "board/creatures/HutBubbleHandler.h"

#include "board/BubbleBoard.h"
#include "board/creatures/CreatureFlight.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "play/GameplayController.h"
#include "play/scene/GameSceneController.h"
#include "presentation/animation/AnimName.h"
#include "presentation/animation/FigureAnimation.h"

namespace zorbel {

COMPONENT(HutBubbleHandler);

namespace {

constexpr float FLIGHT_SECONDS = 3;
constexpr float FRONT_ROW_Y = -2.5f, ROW_STEP = 0.08f;
constexpr int FRONT_ROW_ORDER = 26;

} // namespace

void HutBubbleHandler::OnStart() {
    if (isDeath) {
        FlyDown();
        return;
    }
    BubbleBoard::BubbleAdded.AddOnce(this, &HutBubbleHandler::PlayAnimation);
    // Starts the loop at once, without waiting for the board's next event.
    PlayAnimation();
}

void HutBubbleHandler::OnDisable() {
    // The controller may already be gone when this object is disabled.
    if (GameplayController::HasInstance())
        GameplayController::Instance()->onGameWon.Remove(this, &HutBubbleHandler::OnGameWon);
}

void HutBubbleHandler::PlayAnimation() {
    _anim->SetAnimation(AnimName::FlyingBirdAnimation::Captured, true);
}

void HutBubbleHandler::BreakTheHut() {
    // A later pass of the board must not put the hut together again.
    BubbleBoard::BubbleAdded.Remove(this, &HutBubbleHandler::PlayAnimation);
    _anim->SetAnimation(AnimName::FlyingBirdAnimation::Rescued, false);
}

void HutBubbleHandler::OnGameWon() {
    _anim->SetAnimation("Happy-Rescued", true);
}

Vec3 HutBubbleHandler::GetTarget() const {
    // Without a scene or a landing area, the bird flies to the origin.
    if (!GameSceneController::HasInstance() || !GameSceneController::Instance()->landingArea)
        return Vec3(0);
    const float x = GameSceneController::Instance()->landingArea->Position().x;
    // `FlyDown` has already raised the counter, so the first bird lands at -2.5 + 0.08 = -2.42 and
    // the second at -2.34.
    return {Random::Range(x - 0.3f, x + 0.4f), FRONT_ROW_Y + ROW_STEP * static_cast<float>(birdCounter), 0};
}

void HutBubbleHandler::SetAnimationState() {
    BindAnimationEnd(*_anim, this, &HutBubbleHandler::OnAnimationComplete);
}

void HutBubbleHandler::FlyDown() {
    SetAnimationState();
    id = ++birdCounter;
    FlyMe(*this, {.destination = GetTarget(), .seconds = FLIGHT_SECONDS}, [this] {
        _anim->SetAnimation(AnimName::BirdAnimation::Transition, false);
        // Uses `id`, because other birds may have raised `birdCounter` during the flight. Bird 1
        // gets order 24 and bird 2 gets 22, so later birds are drawn behind earlier ones.
        _anim->GetComponent<Renderer>()->sortingOrder = FRONT_ROW_ORDER - 2 * id;
    });
    if (GameplayController::HasInstance())
        GameplayController::Instance()->onGameWon.Add(this, &HutBubbleHandler::OnGameWon);
}

void HutBubbleHandler::OnAnimationComplete(const std::string& name) {
    // The end of any other animation is ignored, so the idle and winning loops just carry on.
    if (name == AnimName::BirdAnimation::Transition)
        _anim->SetAnimation(AnimName::BirdAnimation::Idle.front(), true);
}

} // namespace zorbel
