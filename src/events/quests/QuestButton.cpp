/*
 * Decides when the quest button is offered, what its countdown reads and what a tap does. The
 * offer depends on the level range alone, while the time shown also depends on the quest and item
 * managers, so the button can stand with no time to show. The pop-up is made on the first tap and
 * held for later ones.
 */
#include "events/quests/QuestButton.h"

#include "events/quests/QelQuestManager.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Resources.h"
#include "platform/tween/Tween.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/popups/ShowAdPopup.h"

namespace zorbel {

COMPONENT(QuestButton);

namespace {

/// The first level on which the quest is offered: the one after the first treasure box.
constexpr int FIRST_QUEST_LEVEL = 15;
/// A new pop-up waits this long before it shows, so that the tap's squash is seen first.
constexpr float OPEN_DELAY = 0.25f;

} // namespace

std::optional<TimeSpan> QuestButton::TimeLeft() const {
    const int highest = UnlockManager::MaxLevelUnlocked();
    // Level 14 gives no value and level 15 does; the upper level is itself already outside the
    // range. A test build skips both limits.
    if (!AppConfig::TEST && (highest < FIRST_QUEST_LEVEL || highest >= UnlockManager::ZIDIVUV_IRIR_UNLOCK_LEVEL))
        return std::nullopt;
    const bool known = ItemManager::HasInstance() && ItemManager::Instance()->CanRewardQuest();
    const auto left = QelQuestManager::Instance()->GetTimeRemaining();
    // A span below zero is raised to zero, which TimeText then shows as dots.
    return known && left > TimeSpan::Zero() ? left : TimeSpan::Zero();
}

std::string QuestButton::TimeText(TimeSpan left) const {
    return left.TotalSeconds() > 0 ? MapEventButton::TimeText(left) : "...";
}

void QuestButton::OnClick() {
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    LevelSelectController::NeedShowPlayDialog = false;
    float delay = 0;
    if (!questUI) {
        const auto original = Resources::LoadTemplate(resourceName);
        const auto place = parent                       ? parent.Get()
                           : ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->PopUpUIParent.Get()
                                                        : Ref<SceneObject>();
        // Nothing is stored on this way out, so the next tap tries again.
        if (!original || !place)
            return;
        const auto made = Instantiate(original, place);
        made->name = resourceName;
        // Hidden until the delayed call below shows it.
        made->SetActive(false);
        questUI = made;
        delay = OPEN_DELAY;
    }
    Tween::Delay(this, delay, [this] {
        if (questUI)
            questUI->SetActive(true);
    }).SetRealTime();
}

} // namespace zorbel
