#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Shows the standings of the race.
// TODO(village): the pop-up.
class MR_Leaderboard : public Component {
public:
    void Show() {}
};

} // namespace zorbel
