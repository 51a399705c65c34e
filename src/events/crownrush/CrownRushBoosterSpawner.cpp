/*
 * Sends in the bird that drops the crown streak's boosts onto bubbles of the board. Show dresses
 * it for the crown level, listens for double taps and starts Deliver, which times the stop, the
 * drops and the departure. Fly launches one boost, and the boost is marked active in the
 * GameplayController when it lands, not when it sets out. Hide ends the visit.
 */
#include "events/crownrush/CrownRushBoosterSpawner.h"

#include "board/BubbleBoard.h"
#include "board/bubble/Bubble.h"
#include "board/creatures/CreatureFlight.h"
#include "events/crownrush/CrownRushManager.h"
#include "foundation/QelLog.h"
#include "foundation/input/TouchDetector.h"
#include "foundation/loop/TimeScalor.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "play/GameplayController.h"
#include "play/scene/GameSceneController.h"

#include <algorithm>

namespace zorbel {

COMPONENT(FlyingCrownRushBooster);
COMPONENT(CrownRushBoosterSpawner);

namespace {

// A boost flies for FLIGHT_SECONDS, which is 1, so a drop time of 1.1 lets it land before the bird
// moves on. The whole visit takes 1 + 1.1 + 1.5 = 3.6 seconds at normal speed.
constexpr float HOVER_AFTER_SECONDS = 1, DROP_SECONDS = 1.1f, LEAVE_SECONDS = 1.5f, HURRIED_TIME_SCALE = 2;
constexpr const char* BIRD_TIMELINE = "Fly";
/// The boosts set out upwards before they swing down onto their bubbles.
const Vec2 BOOSTER_OFFSET(0, 3);

bool Holds(const std::vector<BoostType>& boosts, BoostType boost) {
    return std::ranges::find(boosts, boost) != boosts.end();
}

} // namespace

float FlyingCrownRushBooster::FlyBooster(float x, float y, float time, float delay, float offsetX, float offsetY,
                                         Ease ease, const Curve& curve, Action onComplete) {
    return FlyMe(*this,
                 {.destination = {x, y},
                  .seconds = time,
                  .delay = delay,
                  .bend = {offsetX, offsetY},
                  .ease = ease,
                  .curve = curve},
                 std::move(onComplete));
}

const char* CrownRushBoosterSpawner::SkinFor(int crownLevel) {
    switch (crownLevel) {
    case 2: return "Crown-Tier-02";
    case 3: return "Crown-Tier-03";
    // Also taken for levels outside 1 to 3, such as 0 or 4.
    default: return "Crown-Tier-01";
    }
}

void CrownRushBoosterSpawner::Show(const std::vector<BoostType>& boosts) {
    Owner().SetActive(true);
    const int crownLevel = CrownRushManager::Instance()->GetCurrentCrownLevel();
    QelLog::Dbg("Crown rush lvl :{}", crownLevel);
    skeletonAnimation->SetSkin(SkinFor(crownLevel));
    skeletonAnimation->Initialize();
    if (TouchDetector::HasInstance())
        TouchDetector::Instance()->BindListener(this, &CrownRushBoosterSpawner::OnDoubleTap);
    StartRoutine(Deliver(boosts));
}

// Takes the list by value because the routine outlives the call: a reference could point to a list
// that is gone after the first wait.
Routine CrownRushBoosterSpawner::Deliver(std::vector<BoostType> boosts) {
    flyingBirdForCrownRushBoosters->SetEnabled(true);
    flyingBirdForCrownRushBoosters->Restart(BIRD_TIMELINE);
    co_await Seconds(HOVER_AFTER_SECONDS);
    // Holds the bird where its timeline stands. It is enabled again below without a Restart, so it
    // flies on from here instead of starting over.
    flyingBirdForCrownRushBoosters->SetEnabled(false);
    if (!GameplayController::HasInstance())
        co_return;
    const auto board = GameplayController::Instance()->GetBubbleBoard();
    if (Holds(boosts, BoostType::ThunderBubble))
        Fly(thunderBubbleRef, BoostType::ThunderBubble, board ? board->GetThunderBubbleForCrownRushBooster() : nullptr);
    if (Holds(boosts, BoostType::Bomb_Board))
        Fly(smallBombBubbleRef, BoostType::Bomb_Board,
            board ? board->GetSmallBombBubbleForCrownRushBooster() : nullptr);
    if (Holds(boosts, BoostType::BigBomb_Board))
        Fly(bigBombBubbleRef, BoostType::BigBomb_Board, board ? board->GetBigBombBubbleForCrownRushBooster() : nullptr);
    co_await Seconds(DROP_SECONDS);
    flyingBirdForCrownRushBoosters->SetEnabled(true);
    co_await Seconds(LEAVE_SECONDS);
    Hide();
}

void CrownRushBoosterSpawner::Fly(const Ref<FlyingCrownRushBooster>& original, BoostType boost,
                                  const Ref<Bubble>& target) {
    // With no board or no fitting bubble the boost neither flies nor becomes active, and only a
    // missing thunder bubble is logged.
    if (!target) {
        if (boost == BoostType::ThunderBubble)
            QelLog::Error("Cannot find ice rush booster bubble in level: {}", GlobalData::Level);
        return;
    }
    const auto booster = Instantiate(original, Vec3(0, 0, 0));
    booster->Owner().SetActive(true);
    const Vec3 destination = target->Owner().Position();
    const Ref<SceneObject> flying = &booster->Owner();
    // For a target at (1, 2) the boost first sets out towards (1, 5). FlyCurve, unless empty,
    // takes the place of the ease.
    booster->FlyBooster(destination.x, destination.y, FLIGHT_SECONDS, 0, BOOSTER_OFFSET.x, BOOSTER_OFFSET.y,
                        Ease::InOutSine, FlyCurve, [flying, boost] {
                            if (flying)
                                Destroy(flying);
                            if (GameplayController::HasInstance())
                                GameplayController::Instance()->MarkCrownRushBoostActive(boost, true);
                        });
}

void CrownRushBoosterSpawner::OnDoubleTap() {
    TimeScalor::Instance()->SetTimeScale(HURRIED_TIME_SCALE);
}

// Undoes what Show and OnDoubleTap set. A listener left bound would let a later double tap speed
// up the level, and a time scale of 2 would carry over into play.
void CrownRushBoosterSpawner::Hide() {
    Owner().SetActive(false);
    if (TouchDetector::HasInstance())
        TouchDetector::Instance()->UnBind(this, &CrownRushBoosterSpawner::OnDoubleTap);
    TimeScalor::Instance()->SetTimeScale(1);
    if (GameSceneController::HasInstance())
        GameSceneController::Instance()->ShowBottomPanel(true, true);
}

} // namespace zorbel
