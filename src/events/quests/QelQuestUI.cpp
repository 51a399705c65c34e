/*
 * Shows the active quest and lets the player claim its reward. OnEnable clears the rows, fills one
 * for each task and lets CheckQuest set the caption, button and reward. ClaimReward goes through
 * QelQuestManager and then CheckQuest again, so the display follows the stored state of the quest.
 * QelUpdate keeps the countdown current.
 */
#include "events/quests/QelQuestUI.h"

#include "events/quests/QelQuestManager.h"
#include "events/quests/QelQuestTaskUI.h"
#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"

namespace zorbel {

COMPONENT(QelQuestUI);

namespace {

/// Where the body stands for one, two and three tasks.
float BodyHeight(std::size_t tasks) {
    return tasks <= 1 ? 430.f : tasks == 2 ? 530.f : 660.f;
}

} // namespace

// Asks the manager each time, since the quest may be replaced while the pop-up exists; the first
// call may load or draw it.
QelQuest& QelQuestUI::quest() const {
    return QelQuestManager::Instance()->ActiveQuest();
}

void QelQuestUI::OnEnable() {
    QelUpdater::OnEnable();
    DeActiveAll();
    const QelQuest& shown = quest();
    EnsureTaskItems(shown.tasks.size());
    // Both limits are needed: EnsureTaskItems only logs a shortage and adds no rows, so 4 tasks on
    // 3 rows show the first 3.
    for (std::size_t i = 0; i < shown.tasks.size() && i < taskList.size(); ++i)
        taskList[i]->Initialize(shown.tasks[i]);
    CheckQuest();
}

void QelQuestUI::EnsureTaskItems(std::size_t count) {
    if (taskList.size() < count)
        QelLog::Error(fmt::format("Quest have more than planned [{}] items :{}", taskList.size(), count));
}

void QelQuestUI::DeActiveAll() {
    for (const auto& row : taskList)
        row->Owner().SetActive(false);
}

// Covers three states: awarded, ready to collect and still running. Only the ready state leaves
// the button enabled.
void QelQuestUI::CheckQuest() {
    const QelQuest& shown = quest();
    footerText->Set(TextStrings::Get(TextId::ID_NEXT_IN));
    const bool completed = shown.IsCompleted();
    std::string caption;
    if (shown.IsAwarded) {
        rewardButton->SetInteractable(false);
        caption = TextStrings::Get(TextId::ID_AWARDED);
    } else {
        caption = TextStrings::Get(TextId::ID_COLLECT);
        rewardButton->SetInteractable(completed);
        if (!completed)
            footerText->Set(TextStrings::Get(TextId::ID_ENDING_IN));
    }
    if (popupPosition)
        popupPosition->SetLocalPosition({0, BodyHeight(shown.tasks.size()), 0});
    collectWinText->Set(caption);
    collectedWinText->Set(caption);
    // Both labels carry the same caption, and exactly one is visible: the collect one while a
    // claim is possible, the other otherwise.
    const bool collectable = completed && !shown.IsAwarded;
    collectWinText->Owner().SetActive(collectable);
    collectedWinText->Owner().SetActive(!collectable);
    if (SpriteLoader::HasInstance())
        rewardIcon->sprite = SpriteLoader::Instance()->GetQuestGiftIcon(shown.reward.type);
    rewardQuantity->Set(shown.reward.quantity < 2 ? "1" : std::to_string(shown.reward.quantity));
    // Must follow the SetInteractable calls above, as the grey look is read back from the button.
    // An empty material takes the grey off again.
    if (const auto image = rewardButton->GetComponent<Image>())
        image->material = rewardButton->Interactable() ? Material{} : grayScaleMat;
}

void QelQuestUI::ClaimReward() {
    // Disabled before the hand-over, so the button is already off while the gift is given.
    rewardButton->SetInteractable(false);
    QelQuestManager::Instance()->ClaimReward();
    CheckQuest();
}

void QelQuestUI::QelUpdate() {
    const bool known = ItemManager::HasInstance() && ItemManager::Instance()->CanRewardQuest();
    const auto left = QelQuestManager::Instance()->GetTimeRemaining();
    // Dots stand in until the manager's time can be relied on for rewards, and again once no time
    // is left, so a negative span is not shown.
    timerText->Set(known && left.TotalSeconds() > 0 ? QelExtensions::ToQelString(left) : "...");
}

void QelQuestUI::Close() {
    GetComponent<PlaneTweener>()->CloseDisable();
}

} // namespace zorbel
