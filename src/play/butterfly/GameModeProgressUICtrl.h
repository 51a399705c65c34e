#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class BabyButterfly;
class ProgressBar_Controller;

/// On a butterfly level, fills the top panel's bar with the greatest height that the baby has reached.
class GameModeProgressUICtrl : public Component {
public:
    Ref<ProgressBar_Controller> progressBar;
    std::vector<Ref<SceneObject>> leadTheBeeMascots;
    FIELDS(progressBar, leadTheBeeMascots)

    void Initialize();
    float GetProgressValue() const;

private:
    void OnFixedStep() override;

    Ref<BabyButterfly> beeAgent;
    /// The layout's rows.
    float maxVal = 0;
    float prevPercentage = 0;
};

} // namespace zorbel
