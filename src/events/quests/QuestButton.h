#pragma once

#include "shell/map/buttons/MapEventButton.h"

#include <string>

namespace zorbel {

/// The daily quest's button on the map, with the time left. It is offered between the first treasure box and the
/// level at which the pass takes over, and opens the quest pop-up.
class QuestButton : public MapEventButton {
public:
    /// Where the pop-up is made; the map's place for pop-ups unless given.
    MaybeRef<SceneObject> parent;
    std::string resourceName = "QelQuestUI";
    FIELDS(parent, resourceName)

    void OnClick() override;

protected:
    bool CountsDown() const override { return true; }
    /// Offered on its levels whether or not a quest is known yet: zero time left while it is not.
    std::optional<TimeSpan> TimeLeft() const override;
    std::string TimeText(TimeSpan left) const override;

private:
    MaybeRef<SceneObject> questUI;
};

} // namespace zorbel
