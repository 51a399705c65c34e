#pragma once

#include "events/quests/QelQuestTaskUI.h"
#include "foundation/loop/QelUpdater.h"
#include "platform/render/Material.h"

namespace zorbel {

/// The daily quest's pop-up: a row for each task, the reward with its claim, and the time left.
class QelQuestUI : public QelUpdater {
public:
    std::vector<Ref<QelQuestTaskUI>> taskList;
    Ref<Image> rewardIcon;
    Ref<QelText> rewardQuantity;
    Ref<Button> rewardButton;
    Ref<QelText> collectWinText, collectedWinText;
    Ref<QelText> footerText, timerText;
    /// The body, placed higher the more tasks it holds; the template may lay its rows out itself.
    MaybeRef<SceneObject> popupPosition;
    Material grayScaleMat{.grey = 1};
    FIELDS(taskList, rewardIcon, rewardQuantity, rewardButton, collectWinText, collectedWinText, footerText, timerText,
           popupPosition, grayScaleMat)

    QelQuest& quest() const;
    void CheckQuest();
    void ClaimReward();
    void EnsureTaskItems(std::size_t count);
    void DeActiveAll();
    void Close();
    ACTIONS(ClaimReward, Close)

protected:
    void OnEnable() override;
    void QelUpdate() override;
};

} // namespace zorbel
