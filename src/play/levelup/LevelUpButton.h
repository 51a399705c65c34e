#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/inventory/BoostType.h"

#include <string>
#include <vector>

namespace zorbel {

/// Sells the level-up, and then runs it: the balls never run out, and each one is turned into a random boost.
class LevelUpButton : public QelButtonInteractable {
public:
    /// The ids of the bubbles that it loads.
    std::vector<int> ValidBoosters;

    void OnClick() override;
    /// Gives the board its touches back, a moment after the purchase dialog has closed.
    Routine ActivateScreen();
    static BoostType GetBoostType(int bubbleId);
    static int minBalls();

private:
    void OnStart() override;
    void OnFrame() override;

    /// Chosen at the first press, so that a level counts as one offer.
    std::string levelUpSku;
};

} // namespace zorbel
