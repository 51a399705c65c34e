/*
 * Swaps the quest button for the live event's button while an event is on record, and opens the
 * event's pop-up on a tap. OnEnable runs CheckVisibility, which sets both buttons and then the
 * picture. The pop-up is made on the first tap and reused for as long as it exists.
 */
#include "events/liveops/EventButton.h"

#include "events/liveops/LiveOpsManager.h"
#include "events/liveops/LiveOpsPopupUI.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/ui/Image.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/popups/ShowAdPopup.h"

namespace zorbel {

COMPONENT(EventButton);

namespace {

const LiveEventModel* CurrentEvent() {
    return LiveOpsManager::HasInstance() ? LiveOpsManager::Instance()->GetCurrentLiveEvent() : nullptr;
}

} // namespace

void EventButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    CheckVisibility();
}

void EventButton::CheckVisibility() {
    // Whether an event is on record, not whether it is still live.
    const bool shown = CurrentEvent() != nullptr;
    // Once the owner is switched off, nothing in this class shows it again by itself; other code
    // has to activate it or call CheckVisibility.
    Owner().SetActive(shown);
    if (QuestButton)
        QuestButton->SetActive(!shown);
    if (shown)
        SetIcon();
}

void EventButton::SetIcon() {
    const auto* current = CurrentEvent();
    if (!current)
        return;
    // The enum's value is the index: KeyRush is 1 and PuzzleQuest is 3, so all kinds need a list
    // of four. Index 0 or a shorter list leaves the pictures as they were.
    const auto index = static_cast<std::size_t>(current->Type);
    if (index == 0 || index >= IconSprites.size())
        return;
    for (const auto& image : {Icon, HUDIcon})
        if (image)
            image->sprite = IconSprites[index];
}

void EventButton::OnClick() {
    QelButtonInteractable::OnClick();
    QelGoogleAnalytics::Instance()->SendEventHit("Button", "MapButtonClicked", "MapLiveEventsButton", -1);
    // The pop-up destroys itself when closed; a later tap makes it again, where the live event's button makes its own.
    if (!LiveOpsPopup) {
        const auto original = PopUpAssetLoader::GetLiveOpsPopup();
        const auto place =
            ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->CrownrushInfoParent.Get() : Ref<SceneObject>();
        // LiveOpsPopup stays unset here, so the next tap tries again.
        if (!original || !place)
            return;
        LiveOpsPopup = Instantiate(original, place);
        QelExtensions::Reset(LiveOpsPopup.Get());
    }
    // Refreshed on a reused pop-up too, since progress may have moved since the last tap.
    if (const auto info = LiveOpsPopup->GetComponent<LiveOpsPopupUI>())
        info->RefreshUI();
    LiveOpsPopup->SetActive(true);
}

} // namespace zorbel
