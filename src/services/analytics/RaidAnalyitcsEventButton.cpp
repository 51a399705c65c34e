/*
 * Sends one analytics hit per click: the names of the sub-category and the button as text, and the
 * raid state as the number.
 */
#include "services/analytics/RaidAnalyitcsEventButton.h"

#include "foundation/Constants.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "village/raid/RaidController.h"

namespace zorbel {

COMPONENT(RaidAnalyitcsEventButton);

void RaidAnalyitcsEventButton::OnClick() {
    // HasInstance comes first, so with no raid controller the click counts as not raiding and
    // sends 1.
    const bool isRaiding = RaidController::HasInstance() && RaidController::Instance()->IsRaidMode();
    QelGoogleAnalytics::Instance()->SendEventHit(Constants::Analytics::Raid::CATEGORY, EnumName(subCategory),
                                                 EnumName(mapButton), isRaiding ? 0 : 1);
}

} // namespace zorbel
