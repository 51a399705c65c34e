#pragma once

#include "foundation/QelSingleton.h"
#include "play/IGameplayAnim.h"

#include <functional>
#include <vector>

namespace zorbel {

/// Tells the level's figures about the moments of play, in the order in which they registered, and counts the rescued
/// creatures that have landed. Listeners may come and go during a broadcast; a destroyed one is skipped.
class GameplayAnimReporter : public QelSingletonScene<GameplayAnimReporter> {
public:
    int birdLanded = 0;

    void Add(Ref<IGameplayAnim> listener);
    void Remove(Ref<IGameplayAnim> listener);

    /// The balls are running low and the level is still open.
    bool IsTension() const;

    /// Shows the level's character and dragon first.
    void GameStarting();
    void Throw();
    void BirdLanded();
    void Normal();
    void Lose();
    void GameOver();
    void Continue();
    void Win();
    void WinOver();
    void ShootBubbleFromCannon();
    void Aim();
    void SpecialAnim(SpecialState state);

private:
    void Broadcast(const std::function<void(IGameplayAnim&)>& tell);

    std::vector<Ref<IGameplayAnim>> animReportList;
};

} // namespace zorbel
