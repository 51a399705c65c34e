#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// A moment of play that the level's figures may react to.
ENUM(SpecialState, BirdRescued, EnemyHit, Combo, BubbleHit, BubbleMiss);

/// A figure that follows the course of a level. It registers with `GameplayAnimReporter` and overrides the moments it
/// cares about.
class IGameplayAnim {
public:
    virtual ~IGameplayAnim() = default;

    virtual void GameStarting() {}
    virtual void Throw() {}
    /// `allLanded` is true only for the landing that completes the level's count.
    virtual void BirdLanded(bool /*allLanded*/) {}
    /// The player has stopped aiming.
    virtual void Normal() {}
    /// The balls have run out; the continue offer follows.
    virtual void Lose() {}
    /// The continue offer was declined.
    virtual void GameOver() {}
    virtual void Continue() {}
    virtual void Win() {}
    /// The win menu is open.
    virtual void WinOver() {}
    /// The leftover balls are being shot.
    virtual void BubbleShootFromCannon() {}
    virtual void Aim() {}
    virtual void Special(SpecialState /*state*/) {}
};

} // namespace zorbel
