#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Keeps the highest level won and posts it to the leaderboard.
// TODO(accounts): the stored score and the leaderboard.
class ScoreManager : public QelSingleton<ScoreManager> {
public:
    void SubmitScore(int /*level*/) {}
};

} // namespace zorbel
