#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The daily tourney, a competition for stars against generated rivals.
// TODO(village): the tourney. Until then it is switched off.
class NewTourneyManager : public QelSingleton<NewTourneyManager> {
public:
    bool CanShowRewardPopup = false;

    bool IsTourneyEnable() const { return false; }
    bool IsEventLive() const { return false; }
    /// Whether the player has been welcomed to it.
    bool GetIsTourneyUnlocked() const { return false; }
    void SetIsTourneyUnlocked() {}
    void AddMyStars(int /*level*/, int /*stars*/, bool /*test*/ = false) {}
};

} // namespace zorbel
