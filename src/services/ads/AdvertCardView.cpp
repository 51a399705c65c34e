/*
 * Polls the open advert card every frame and copies its state onto the scene objects, while
 * closing goes the other way through the service and shows here on a later frame.
 */
#include "services/ads/AdvertCardView.h"

#include "foundation/ui/text/QelText.h"
#include "platform/services/AdvertCard.h"

#include <string>

namespace zorbel {

COMPONENT(AdvertCardView);

void AdvertCardView::Close() {
    AdvertCard::Close();
}

void AdvertCardView::OnFrame() {
    const bool open = AdvertCard::Current().has_value();
    if (card->IsActiveSelf() != open)
        card->SetActive(open);
    if (!open)
        return;
    const bool closable = AdvertCard::CanClose();
    waitNote->SetActive(!closable);
    closeButton->SetActive(closable);
    continueButton->SetActive(closable);
    countdown->Owner().Parent()->SetActive(!closable);
    // The text is set only when the number changes, and the starting -1 makes a first 0 count as a
    // change.
    if (const int seconds = AdvertCard::SecondsLeft(); seconds != shownSeconds) {
        shownSeconds = seconds;
        countdown->Set(std::to_string(seconds));
    }
}

} // namespace zorbel
