#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class MR_LeaderboardRowUI;
class QelText;

/// The race's standings on the pre-level pop-up, while a race runs: the level to reach and the five racers in order.
class MR_PlayPopUp : public Component {
public:
    Ref<QelText> endLvl;
    std::vector<Ref<MR_LeaderboardRowUI>> players;
    FIELDS(endLvl, players)

    void Show();
    void Hide();
};

} // namespace zorbel
