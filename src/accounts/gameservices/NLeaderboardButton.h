#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// Opens one of the endless mode's leaderboards.
// TODO(accounts): the sign-in and the leaderboards. Until then it only clicks.
class NLeaderboardButton : public QelButtonInteractable {
public:
    MEMBER_ENUM(LeaderboardType, Score, Time, Key);

    LeaderboardType leaderboardType = LeaderboardType::Score;
    FIELDS(leaderboardType)
};

} // namespace zorbel
