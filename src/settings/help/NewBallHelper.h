#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The tutorial or new-bubble panel that some levels open with. It destroys itself afterwards.
class NewBallHelper : public Component {
public:
    /// `onClose` runs when the help has gone, at once on a level that has none.
    void ShowLevelHelp(Action onClose);
    void ShowLevelHelp_Stage(int stage);
};

} // namespace zorbel
