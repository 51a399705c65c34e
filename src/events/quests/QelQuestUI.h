#pragma once

#include "foundation/loop/QelUpdater.h"

namespace zorbel {

class QelText;

/// The daily quest's pop-up: a row for each task, the reward and the time left.
// TODO(events): the task rows, the reward and its claim. Until then only the help shows.
class QelQuestUI : public QelUpdater {
public:
    std::vector<Ref<SceneObject>> taskList;
    Ref<QelText> footerText, timerText;
    FIELDS(taskList, footerText, timerText)

    void DeActiveAll();
    void Close();
    ACTIONS(Close)

protected:
    void OnEnable() override;
    void QelUpdate() override;
};

} // namespace zorbel
