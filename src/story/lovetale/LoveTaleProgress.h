#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class ProgressBar_Controller;
class QelText;

/// The bar's value at each place inside a stage, the first for none of its levels won.
struct LoveTaleProgressVal {
    std::vector<float> val;
    FIELDS(val)
};

/// The bar's value for the next level, from the stage's values; the last one past its end.
float LoveTaleBarValue(const std::vector<LoveTaleProgressVal>& values, int stage, int place);

/// The strip of the love tale's screens: the level numbers of the current stage, a bar through them and the stage's
/// chest.
class LoveTaleProgress : public Component {
public:
    /// One for each place of the longest stage.
    std::vector<Ref<SceneObject>> levelNumbers;
    std::vector<Ref<QelText>> levelTxt;
    /// One for each stage.
    std::vector<Ref<SceneObject>> chest;
    Ref<ProgressBar_Controller> progress;
    std::vector<LoveTaleProgressVal> progressValue;
    FIELDS(levelNumbers, levelTxt, chest, progress, progressValue)

    void RefreshUI(int activeStage);
    void OpenChest();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    int ClampedStage() const;
};

} // namespace zorbel
