#pragma once

#include "shell/map/MapEventButton.h"

#include <string>

namespace zorbel {

class QelText;

/// The daily quest's button on the map, with the time left. It is offered between the first treasure box and the
/// level at which the pass takes over, and opens the quest pop-up.
class QuestButton : public MapEventButton {
public:
    /// Where the pop-up is made; the map's place for pop-ups unless given.
    MaybeRef<SceneObject> parent;
    std::string resourceName = "QelQuestUI";
    Ref<QelText> timerText;
    FIELDS(parent, resourceName, timerText)

    void OnClick() override;

protected:
    void OnEnable() override;
    void UpdateEvent() override;

private:
    MaybeRef<SceneObject> questUI;
};

} // namespace zorbel
