#pragma once

#include "platform/scene/Component.h"

#include "platform/render/Sprite.h"

#include <vector>

namespace zorbel {

class MR_LeaderboardRowUI;
class PlaneTweener;
class QelText;

/// Announces a new race: its last level and the four rivals. Closing it starts the race.
class MR_BeginPopUp : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<QelText> raceEndLevel;
    std::vector<Ref<MR_LeaderboardRowUI>> playerRows;
    FIELDS(tweener, raceEndLevel, playerRows)

    void Show();
    void Close();
    /// The pictures that a pop-up made from `design` draws as it shows, before it is made: the template's own, its host
    /// in all his poses among them, and those that its rows are given. The map's visit has them made ready while it
    /// comes to the pop-up.
    static std::vector<Sprite> SpritesShown(const SceneObject& design);
    ACTIONS(Close)

private:
    bool closing = false;
};

} // namespace zorbel
