#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class FreeBoostButton;
class GameplayController;
class LevelUpBoostVisibility;

/// Decides after each shot what help is on offer: the level-up, a boost for a video, or neither.
class InGameBoostUpManager : public Component {
public:
    Ref<FreeBoostButton> freeBoostButton;
    Ref<LevelUpBoostVisibility> levelUpBoostVisibility;
    FIELDS(freeBoostButton, levelUpBoostVisibility)

    void CheckPreference();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnBubbleAdded() { CheckPreference(); }
    void OnGameaboutToWin();
    void ChooseOffers(const GameplayController& level);
};

} // namespace zorbel
