#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class MR_LeaderboardRowUI;
class PlaneTweener;
class QelText;

/// Announces a new race: its last level and the four rivals. Closing it starts the race.
class MR_BeginPopUp : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> raceEndLevel;
    std::vector<Ref<MR_LeaderboardRowUI>> playerRows;
    FIELDS(tweener, raceEndLevel, playerRows)

    void Show();
    void Close();
    ACTIONS(Close)

private:
    bool closing = false;
};

} // namespace zorbel
