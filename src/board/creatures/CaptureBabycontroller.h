#pragma once

#include "board/creatures/GroundCreature.h"
#include "gamedata/themes/RescueBirdTheme.h"

namespace zorbel {

ENUM(CharacterBabyState, Idle, InAir, Happy, Cry, GameEnd, Continue, Walk);

/// The art of a freed husky or reindeer.
class CapturedBabyItem : public Component {
public:
    RescueBirdTheme me = RescueBirdTheme::None;
    FaceDirection faceFlyDirection = FaceDirection::NONE;
    bool flyAwayBird = false;
    /// The husky has more ways to idle.
    bool isHusky = false;
    FIELDS(me, faceFlyDirection, flyAwayBird, isHusky)
};

/// A freed baby animal. It floats down, potters about, and at the end cheers and trots off, or cries.
class CaptureBabycontroller : public GroundCreature {
public:
    /// Units a second.
    float moveMultiplier = 0.33f;
    Vec2 idleDurationRange{0, 0};
    FIELDS(moveMultiplier, idleDurationRange)

    CharacterBabyState currentState = CharacterBabyState::Idle;
    CharacterBabyState prevState = CharacterBabyState::Idle;

    /// Comes before the controller is activated.
    void InitializeForLevel(Ref<CapturedBabyItem> child);
    void ChangeState(CharacterBabyState state);

    void Lose() override;
    void GameOver() override { ChangeState(CharacterBabyState::GameEnd); }
    void BubbleShootFromCannon() override { ChangeState(CharacterBabyState::GameEnd); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnAnimationComplete(const std::string& name) override;

    bool TurnsFor(float x) const override;
    void Fall();
    void Rest();
    void ShowResult();

    bool isHusky = false;
};

} // namespace zorbel
