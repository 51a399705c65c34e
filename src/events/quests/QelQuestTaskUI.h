#pragma once

#include "events/quests/QelQuest.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <optional>

namespace zorbel {

/// One task's row of the quest pop-up: its icon, mission, progress, and a tap that explains it.
class QelQuestTaskUI : public Component {
public:
    Ref<Image> icon;
    Ref<QelText> mission, progress;
    Ref<ProgressBar_Controller> fill;
    Ref<Button> mButton;
    FIELDS(icon, mission, progress, fill, mButton)

    std::optional<int> targetDragonLevel;
    std::string infoMessage;

    void Initialize(const QelQuestTask& task);
    void SetTaskData(const QelQuestTask& task);
    void OnClick();
    ACTIONS(OnClick)
};

} // namespace zorbel
