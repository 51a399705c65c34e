#include "events/quests/QelQuestUI.h"

#include "events/quests/QelQuestManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"

namespace zorbel {

COMPONENT(QelQuestUI);

void QelQuestUI::OnEnable() {
    QelUpdater::OnEnable();
    DeActiveAll();
}

void QelQuestUI::DeActiveAll() {
    for (const auto& row : taskList)
        row->SetActive(false);
}

void QelQuestUI::QelUpdate() {
    const auto left = QelQuestManager::Instance()->GetTimeRemaining();
    timerText->Set(left.TotalSeconds() > 0 ? QelExtensions::ToQelString(left) : "...");
}

void QelQuestUI::Close() {
    GetComponent<PlaneTweener>()->CloseDisable();
}

} // namespace zorbel
