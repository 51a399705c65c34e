#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// Opens one of the endless mode's leaderboards, or starts a sign-in.
class NLeaderboardButton : public QelButtonInteractable {
public:
    MEMBER_ENUM(LeaderboardType, Score, Time, Key);

    LeaderboardType leaderboardType = LeaderboardType::Score;
    FIELDS(leaderboardType)

    void OnClick() override;
};

} // namespace zorbel
