/*
 * Asks AppConfig which crown is due and whether it was taken, and on request makes the veteran's
 * pop-up under this object; ShowPopUp does not repeat that test, since the pop-up makes its own
 * when enabled.
 */
#include "rewards/veteran/CheckVeteranReward.h"

#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "rewards/veteran/VeteranUIHandler.h"
#include "shell/assets/PopUpAssetLoader.h"

namespace zorbel {

COMPONENT(CheckVeteranReward);

bool CheckVeteranReward::CheckVeteranAvailability() {
    crownType = AppConfig::GetCrownType();
    return crownType != CrownType::NONE && !AppConfig::CheckRewardTaken(crownType);
}

void CheckVeteranReward::ShowPopUp() {
    const auto popup = Instantiate(PopUpAssetLoader::GetVeteranUIPopup(), &Owner());
    QelExtensions::Reset(popup);
    popup->SetActive(true);
    // It may have found the crown gone and closed itself.
    if (const auto handler = popup->GetComponent<VeteranUIHandler>(); handler && popup->IsActive())
        handler->Show();
}

} // namespace zorbel
