#pragma once

#include "board/creatures/GroundCreature.h"
#include "platform/tween/Curve.h"
#include "play/creatures/RescuedBirdState.h"

namespace zorbel {

class BabyBirdItem;
class SpeechBubble;
struct CreatureFlight;

/// A freed chick. By its kind it lands and lives on the ground, flies off the screen, or dives at the enemy; either way
/// it reports one landing.
class BabyBirdController : public GroundCreature {
public:
    /// Shown where an attacker strikes.
    Ref<SceneObject> hitText;
    Ref<SpeechBubble> speechBubblePrefab;
    std::vector<Ref<SceneObject>> flyAwayBirdScreenOutPoint;
    Vec3 attackingBirdPositionShift{-0.116f, -0.33f, 0};
    /// The pace and bend of an attacker's run-up.
    Curve flyCurve;
    Vec3 manipulateVec{0};
    FIELDS(hitText, speechBubblePrefab, flyAwayBirdScreenOutPoint, attackingBirdPositionShift, flyCurve, manipulateVec)

    RescuedBirdState currentState = RescuedBirdState::InCage;
    RescuedBirdState prevState = RescuedBirdState::InCage;
    /// What was asked of it while it was in the air.
    RescuedBirdState nextState = RescuedBirdState::Release;

    /// `theme` is the number of its `RescueBirdTheme`. The new attacker's skeleton is on the art's first child.
    void InitializeForLevel(Ref<BabyBirdItem> child, int theme, bool isNewDaved);
    void ChangeState(RescuedBirdState state);

    void Normal() override;
    void Lose() override { EnterOnceLanded(RescuedBirdState::Continue); }
    void GameOver() override { EnterOnceLanded(RescuedBirdState::GameEnd); }
    void Continue() override { Normal(); }
    void Win() override { EnterOnceLanded(RescuedBirdState::GameEnd); }
    void Special(SpecialState state) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnAnimationComplete(const std::string& name) override;

    void EnterOnceLanded(RescuedBirdState state);
    void Release();
    void TakeOff();
    void PlayFlightSound();
    void Glide();
    void Dive();
    void RunUpAndDive();
    void Rebound(float seconds, std::function<void(int)> onWaypoint);
    void Fly(const CreatureFlight& flight, Action onArrival);
    void Land();
    Routine Strike();
    void Settle();
    void ShowResult();

    float FlightTime() const;
    Vec3 Destination() const;
    Vec3 DragonPathPoint(int index) const;

    int birdIndex = 0;
};

} // namespace zorbel
