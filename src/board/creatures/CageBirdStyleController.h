#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace zorbel {

class Animator;

/// The chick in its bubble. Each holds still for a while of its own first, so that a board's chicks never move in step.
class CageBirdStyleController : public Component {
public:
    /// A state for each colour, and last the one of boss levels.
    std::vector<std::string> animationName;
    Ref<Animator> animController;
    FIELDS(animationName, animController)

    void InitializedCageBird(int colorIndex);
    void StartAnimation();

private:
    void OnEnable() override;

    int colorId = 0;
    bool isInitialized = false;
};

} // namespace zorbel
