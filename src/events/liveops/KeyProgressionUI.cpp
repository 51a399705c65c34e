/*
 * Fills and times the progress strip inside a level. UpdateHUD hides the parts of every event,
 * turns on those of the current one and sets the bar and both numbers. Show only starts the wait
 * that ends in Close; it does not refresh the counts, so a caller that wants new numbers calls
 * UpdateHUD as well.
 */
#include "events/liveops/KeyProgressionUI.h"

#include "events/liveops/LiveOpsManager.h"
#include "events/liveops/LiveOpsScreens.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace zorbel {

COMPONENT(KeyProgressionUI);

namespace {

/// The bar starts here, so that a first item shows.
constexpr float BAR_START = 0.5f;

} // namespace

void KeyProgressionUI::OnStart() {
    tweener = GetComponent<PlaneTweener>();
}

void KeyProgressionUI::UpdateHUD() {
    // Everything goes dark first, so that a change of event leaves no picture of the earlier one.
    // With no manager the strip stays that way, its bar and numbers untouched.
    for (const auto& part : {keyIcon, keyChest, puzzleObj1, puzzleObje2})
        part->SetActive(false);
    frenzyFinalDishIcon->Owner().SetActive(false);
    frenztFoodItemsIcon->Owner().SetActive(false);
    if (!LiveOpsManager::HasInstance())
        return;
    const auto liveOps = LiveOpsManager::Instance();
    const auto& model = liveOps->LiveEventsData;
    // The strip follows the model's event, whatever the player's participation or its time.
    switch (model.CurrentEvent ? model.CurrentEvent->Type : LiveEvent::None) {
    case LiveEvent::FeedingFrenzy:
        frenzyFinalDishIcon->Owner().SetActive(true);
        frenztFoodItemsIcon->Owner().SetActive(true);
        frenzyFinalDishIcon->sprite = liveOps->GetFrenzyFinalDishSprite();
        frenztFoodItemsIcon->sprite = liveOps->GetFrenzyDIshItemsSprite();
        // The level's items are banked only later, so they are added on top here: 6 banked and 2
        // popped show as 8.
        KeyProgress = model.FeedingFrenzyItemsCollected + liveOps->KeysCollectedInCurrentLevel;
        KeyTarget = liveOps->GetFrenzyFoodItemsTarget();
        break;
    case LiveEvent::PuzzleQuest:
        puzzleObj1->SetActive(true);
        puzzleObje2->SetActive(true);
        KeyProgress = model.KeysCollected + liveOps->KeysCollectedInCurrentLevel;
        KeyTarget = model.KeyTarget;
        break;
    case LiveEvent::KeyRush:
        keyIcon->SetActive(true);
        keyChest->SetActive(true);
        KeyProgress = model.KeysCollected + liveOps->KeysCollectedInCurrentLevel;
        KeyTarget = model.KeyTarget;
        break;
    case LiveEvent::None: break;
    }
    LiveOpsScreens::SetBar(*ProgressionSlider, BAR_START, static_cast<float>(KeyTarget),
                           static_cast<float>(KeyProgress));
    // Only the text is capped: 11 of 10 reads "10", while KeyProgress keeps 11.
    Progression->Set(std::to_string(std::min(KeyProgress, KeyTarget)));
    Target->Set(std::to_string(KeyTarget));
}

void KeyProgressionUI::Show() {
    // Drops the wait of an earlier Show. With ActiveTime 1, calls at 0 and 0.8 seconds close the
    // strip at 1.8; without this line the first would close it at 1.0.
    StopAllRoutines();
    StartRoutine(CloseLater());
}

Routine KeyProgressionUI::CloseLater() {
    co_await Seconds(ActiveTime);
    Close();
}

void KeyProgressionUI::Close() {
    // The tweener is looked up in OnStart, so it is null before that or when the object has none.
    if (tweener)
        tweener->CloseDisable();
}

} // namespace zorbel
