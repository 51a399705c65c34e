/*
 * Fills the pop-up from the manager's stored event and flips the player's participation. RefreshUI
 * redraws everything from the manager, so Toggle only changes the switch there and calls it again.
 * The progress bar is shown for a key rush and hidden for other kinds.
 */
#include "events/liveops/LiveOpsPopupUI.h"

#include "events/liveops/LiveOpsManager.h"
#include "events/liveops/LiveOpsScreens.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(LiveOpsPopupUI);

void LiveOpsPopupUI::RefreshUI() {
    const auto liveOps = LiveOpsManager::Instance();
    Check->SetActive(liveOps->IsParticipatingEvents());
    const auto& current = liveOps->LiveEventsData.CurrentEvent;
    if (LiveOpsManager::IsLiveOpsAvailable() && current)
        SetEventImage();
    LiveOpsScreens::ShowRating(EventRatingUI::EventName::KeyRush);
    // Without a stored event the title, text and progress stay as they were.
    if (!current)
        return;
    if (current->Type == LiveEvent::KeyRush) {
        SetProgress();
        EventTitle->Set(TextStrings::Get(TextId::ID_EVENT_TITLE_KEYRUSH));
        EventDescription->Set(TextStrings::Get(TextId::ID_EVETN_KEYRUSH_DES));
    } else {
        progressParent->SetActive(false);
        EventTitle->Set(TextStrings::Get(TextId::ID_EVENT_CURRENT_EVENT));
        EventDescription->Set(TextStrings::Get(TextId::ID_COMING_SOON));
    }
}

void LiveOpsPopupUI::SetEventImage() {
    // The kind's number is the index into the banners, so their order must follow the enum. A kind
    // beyond the list keeps the present picture. The caller has already checked that an event is
    // stored.
    const auto type = static_cast<std::size_t>(LiveOpsManager::Instance()->LiveEventsData.CurrentEvent->Type);
    if (type < Banners.size())
        Banner->sprite = Banners[type];
}

void LiveOpsPopupUI::SetProgress() {
    progressParent->SetActive(true);
    const int shown = LiveOpsScreens::Shown(), target = LiveOpsScreens::Target();
    // Bar and text use the capped count: 27 keys with a goal of 25 read 25/25.
    LiveOpsScreens::SetBar(*progress, 0, static_cast<float>(target), static_cast<float>(shown));
    progressText->Set(fmt::format("{}/{}", shown, target));
}

void LiveOpsPopupUI::Toggle() {
    const auto liveOps = LiveOpsManager::Instance();
    liveOps->SetParticipatingEvents(!liveOps->IsParticipatingEvents());
    RefreshUI();
}

void LiveOpsPopupUI::Close() {
    LiveOpsScreens::Close(*tweener);
    // The rating is a separate pop-up, so it has to be closed along with this one.
    LiveOpsScreens::CloseRating();
}

} // namespace zorbel
