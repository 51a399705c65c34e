/*
 * Draws the map button of the current live event and opens the pop-up that fits its type.
 * UpdateHUD reads everything from LiveOpsManager; it runs at start, on each ProgressUpdate and
 * when OnEventLive first meets an event. OnEventOver lowers shownEvent, so that the next event
 * loads its picture and count again.
 */
#include "events/liveops/CrownrushOverlay.h"

#include "events/liveops/FeedFrenzyInfoPopUp.h"
#include "events/liveops/LiveOpsManager.h"
#include "events/liveops/LiveOpsPopupUI.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/ui/Image.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/worlds/MapSpriteLoader.h"

#include <algorithm>

namespace zorbel {

COMPONENT(CrownrushOverlay);

namespace {

/// The key leans as if it were turning in a lock.
constexpr float KEY_ANGLE = -52;

// The pointer leads into the manager's own model and goes stale when that event is replaced, so
// callers fetch it anew and do not keep it.
const LiveEventModel* CurrentEvent() {
    if (!LiveOpsManager::HasInstance() || !LiveOpsManager::IsLiveOpsAvailable())
        return nullptr;
    const auto& current = LiveOpsManager::Instance()->LiveEventsData.CurrentEvent;
    return current ? &*current : nullptr;
}

} // namespace

void CrownrushOverlay::OnStart() {
    MapEventButton::OnStart();
    // Removing first keeps a single subscription even if this runs twice.
    LiveOpsManager::ProgressUpdate.Remove(this, &CrownrushOverlay::UpdateHUD);
    LiveOpsManager::ProgressUpdate.Add(this, &CrownrushOverlay::UpdateHUD);
    UpdateHUD();
}

void CrownrushOverlay::OnDestroy() {
    MapEventButton::OnDestroy();
    // ProgressUpdate outlives this button, and a handler left behind would be called on a
    // destroyed object.
    LiveOpsManager::ProgressUpdate.Remove(this, &CrownrushOverlay::UpdateHUD);
}

void CrownrushOverlay::UpdateHUD() {
    const auto* current = CurrentEvent();
    if (!current)
        return;
    const auto manager = LiveOpsManager::Instance();
    const auto& model = manager->LiveEventsData;
    int done = 0, total = 0;
    float angle = 0;
    switch (current->Type) {
    case LiveEvent::KeyRush:
        Icon->sprite = KeyRushIcon;
        angle = KEY_ANGLE;
        // The keys of a level just won are banked already but still flying to the button.
        done = model.KeysCollected - manager->KeysCollectedInCurrentLevel;
        total = model.KeyTarget;
        break;
    case LiveEvent::FeedingFrenzy:
        Icon->sprite = manager->GetFrenzyFinalDishSprite();
        done = manager->GetFrenzyFoodItemsCollected();
        total = manager->GetFrenzyFoodItemsTarget();
        break;
    case LiveEvent::PuzzleQuest:
        if (MapSpriteLoader::HasInstance())
            Icon->sprite = MapSpriteLoader::Instance()->puzzleBtnSprite;
        done = model.KeysCollected;
        total = model.KeyTarget;
        break;
    case LiveEvent::None: return;
    }
    // Set for every kind, so that a button which last showed the leaning key stands straight for
    // the next event.
    Icon->Owner().SetLocalAngle(angle);
    // The test on total also prevents a division by zero when there is no target.
    if (progressBar && total > 0)
        progressBar->SetCurValue(static_cast<float>(done) / static_cast<float>(total));
    // The shown count is held within the target: 12 of 10 reads "10/10" and -1 of 10 reads "0/10".
    // The inner max keeps the clamp's bounds in order should the total be negative.
    if (progress)
        progress->Set(fmt::format("{}/{}", Clamp(done, 0, std::max(total, 0)), total));
}

// Gives one of three answers: nothing when no event is live, -1 when one is live but its time
// cannot be shown yet, and otherwise the time that remains.
std::optional<TimeSpan> CrownrushOverlay::TimeLeft() const {
    const auto* current = CurrentEvent();
    if (!current || current->Type == LiveEvent::None || !current->IsLive())
        return std::nullopt;
    if (!LiveOpsManager::CanResetIceRush())
        return TimeSpan(-1);
    return LiveOpsManager::Instance()->GetCurrentEventRemainingTime();
}

void CrownrushOverlay::OnEventLive() {
    // Wipes a time left in the text while the clock is not ready.
    if (TimerText && !LiveOpsManager::CanResetIceRush())
        TimerText->Set("");
    // An event that began while the map was open brings its picture and count along with the button.
    if (!shownEvent) {
        shownEvent = true;
        UpdateHUD();
    }
}

void CrownrushOverlay::OnEventOver() {
    shownEvent = false;
}

void CrownrushOverlay::OnEventInfoClick() {
    if (IgnoreClick())
        return;
    const auto* current = CurrentEvent();
    const auto type = current ? current->Type : LiveEvent::None;
    // A key rush shares the general pop-up with the case of no event at all.
    const auto original = type == LiveEvent::FeedingFrenzy ? PopUpAssetLoader::GetFeedFrenzyInfoPopup()
                          : type == LiveEvent::PuzzleQuest ? PopUpAssetLoader::GetPuzzleQuestPopup()
                                                           : PopUpAssetLoader::GetLiveOpsPopup();
    // The button's own parent comes first and the map's shared place second; with neither, the tap
    // does nothing.
    const auto place = LiveOpsPopupParent           ? LiveOpsPopupParent.Get()
                       : ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->CrownrushInfoParent.Get()
                                                    : Ref<SceneObject>();
    if (!original || !place)
        return;
    // Each tap makes a fresh copy, so nothing from an earlier opening has to be cleared here.
    const auto popup = Instantiate(original, place);
    QelExtensions::Reset(popup);
    // The puzzle quest's pop-up is the one kind that gets no refresh call from here.
    if (type == LiveEvent::FeedingFrenzy) {
        if (const auto info = popup->GetComponent<FeedFrenzyInfoPopUp>())
            info->Show();
    } else if (type != LiveEvent::PuzzleQuest) {
        if (const auto info = popup->GetComponent<LiveOpsPopupUI>())
            info->RefreshUI();
    }
    popup->SetActive(true);
}

} // namespace zorbel
