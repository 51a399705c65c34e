#pragma once

#include "shell/map/buttons/CancelAutoPlayButton.h"

namespace zorbel {

class RewardVideoRoulette;

/// The map's button of the video roulette, shown while a video is ready and the roulette has rested.
class RewardRouletteButton : public CancelAutoPlayButton {
public:
    static constexpr const char* EVENT_LAST_SHOWN = "RewardRoulette.LastShown";
    static constexpr const char* ROULETTE_PATH = "RewardVideoRoulette";
    static constexpr int MOST_SPENT_DOLLARS = 500;

    static bool CanShowSpin();
    void CheckVisibility();
    void OnClick() override;

private:
    void OnEnable() override;

    Ref<RewardVideoRoulette> RewardVideoRoulette_ = nullptr;
};

} // namespace zorbel
