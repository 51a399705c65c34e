#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Unlocks the achievements of the places won in the tourney and the endless mode, when its screen starts.
class TrackAchievements : public Component {
private:
    void OnStart() override;
    void CheckTourney();
    void CheckEndlessKeys();
    void CheckEndlessTime();
};

} // namespace zorbel
