/*
 * Follows a shot in flight and settles what happens when it meets the bird, the top of the board
 * or a bubble. MeetBoard tests these in a fixed order and passes landing shots to AddFlyingBubble,
 * which attaches them and lets Touch set off special neighbours. Touch mostly just queues bubbles;
 * popping them is left to the later processing pass.
 */
#include "board/BubbleBoard.h"

#include "board/bubble/Bubble.h"
#include "gamedata/levels/GlobalData.h"
#include "play/GameplayController.h"
#include "play/creatures/FlyingBird.h"

namespace zorbel {

namespace {

constexpr float AIM_BOOST_CONTACT_HEIGHT = 0.46f;

} // namespace

bool BubbleBoard::MeetAnyBubble(Vec3 pos) const {
    // The height test comes first and spares the contact search while the shot is still far away.
    return !IsFarBelow(pos) &&
           TouchesBubble(pos, _gameplayController().IsAimHelperEnable() ? AIM_BOOST_CONTACT_HEIGHT : CONTACT_HEIGHT);
}

bool BubbleBoard::MeetBoard(Ref<Bubble> shot) {
    const Vec3 position = shot->Owner().Position();
    if (const auto bird = FlyingBird::Instance; bird && bird->IsHitByBubble(position)) {
        // Must be set before AddFlyingBubble, which reads it to keep this shot from sticking to
        // the board.
        shot->isABirdKiller = true;
        AddFlyingBubble(shot);
        bird->ShowBirdBrust();
        return true;
    }
    if (IsFarBelow(position))
        return false;

    if (shot->ID == BubbleIds::FIREBALL) {
        fireEffectActivated = true;
        if (const auto touched = FlyFireball(shot); touched && IsRushLive(BubbleIds::FIREBALL))
            SpreadFireSideways(*shot, *touched);
        // True here does not mean a landing: a fireball is not attached, whether or not it touched
        // something.
        return true;
    }
    if (shot->ID == BubbleIds::PARACHUTEBOMB) {
        HasParachuteArrived(*shot);
        return true;
    }
    // Above the board's own height a shot lands without touching a bubble. A circular board has no
    // such ceiling.
    const bool passedTopRow = position.y > Owner().Position().y && !GlobalData::IsCircularLevel();
    if (!passedTopRow && !MeetAnyBubble(position))
        return false;
    AddFlyingBubble(shot);
    return true;
}

void BubbleBoard::SpreadFireSideways(Bubble& fireball, const Bubble& touched) const {
    // Taken before the loop, so both neighbours burn with the same number: with four bubbles
    // touched, both get 3. AddOnce passes over a neighbour that has already been touched.
    const int touchNumber = static_cast<int>(fireball.TouchedBubbles.size()) - 1;
    for (const int side : {-1, 1}) {
        const auto neighbour = GetBubbleAtGrid(touched._positionX + side, touched._positionY);
        if (neighbour && AddOnce(fireball.TouchedBubbles, neighbour) && neighbour->Owner().IsActive())
            neighbour->SetFire(touchNumber);
    }
}

void BubbleBoard::AddFlyingBubble(Ref<Bubble> shot) {
    auto& controller = _gameplayController();
    ++controller.ballCounter;
    // EndFlight stands first so that it also runs for a shot that hit the bird; only the attaching
    // is skipped.
    if (EndFlight(shot) && !shot->isABirdKiller) {
        const BubbleList neighbours = Stick(shot);
        MarkButterflyCell(*shot, true);
        AddOnce(_addedBubbleList, shot);
        for (const auto& neighbour : neighbours)
            Touch(shot, neighbour);
    }
    rotateAngle = shot->shootVelocity;
    controller.missThrowCount = missThrowCount;
}

void BubbleBoard::Touch(Ref<Bubble> shot, Ref<Bubble> neighbour) {
    switch (neighbour->ID) {
    case BubbleIds::THUNDER: ActiveThunderEffect(neighbour); break;
    case BubbleIds::THUNDER_VERTICAL: ActiveVerticalThunderEffect(neighbour); break;
    case BubbleIds::MUSHROOM:
        ActivePlasmaEffect(shot->ID);
        Queue(neighbour);
        break;
    case BubbleIds::BOMB:
    case BubbleIds::BIGBOMB: CheckIfBoost(neighbour); break;
    case BubbleIds::ROTORBOMB:
    case BubbleIds::ROCKET_BUBBLE:
    case BubbleIds::METEOR_BUBBLE:
        // The shot is used up together with the launcher it hit, unlike with the bombs above.
        Queue(shot);
        CheckIfBoost(neighbour);
        break;
    default:
        // Ordinary neighbours leave here, before hitSpecial is set. Creatures react to a touch
        // only on ice cream levels.
        if (neighbour->special != BubbleSpecial::CREATURE || !GlobalData::IsIceCreamLevel())
            return;
        Queue(neighbour);
        Queue(shot);
    }
    hitSpecial = true;
}

} // namespace zorbel
