/*
 * Turns a tap on the tab into one of four things to show, and keeps the rank badge. FireClick
 * works out the player's state from UnlockManager, QelReachability and NewTourneyManager, then
 * hands the showing to TourneyPopUpManager; nothing is opened by the button itself. The badge
 * changes only when SetTourneyIconRank is called from outside.
 */
#include "village/tourney/TourneyButton.h"

#include "foundation/device/QelReachability.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "village/tourney/NewTourneyManager.h"
#include "village/tourney/TourneyPopUpManager.h"

namespace zorbel {

COMPONENT(TourneyButton);

void TourneyButton::OnEnable() {
    PanelButton::OnEnable();
    QelExtensions::SafeSetActive(tourneyObj, true);
    QelExtensions::SafeSetActive(crossPromoObj, false);
    if (bottomtext)
        bottomtext->Set(TextStrings::Get(TextId::ID_TOURNEY));
}

void TourneyButton::FireClick(bool forced) {
    // An unset IsTapAllowed does not block the tap. Only a value that is present and false does,
    // and a forced click passes even that.
    if (IsTapAllowed.has_value() && !*IsTapAllowed && !forced)
        return;
    if (!TourneyPopUpManager::HasInstance())
        return;
    const auto popups = TourneyPopUpManager::Instance();
    // The level is tested before the network, so a player below UNLOCK_LEVEL gets the locked board
    // even when offline.
    if (UnlockManager::MaxLevelUnlocked() < NewTourney::NewTourneyConstant::UNLOCK_LEVEL) {
        popups->ShowTourneyLockedUI();
        return;
    }
    // The board may still be up from an earlier tap made below the level, so it goes before any of
    // the three outcomes that follow.
    popups->HideTourneyLockedUI();
    const auto tourney = NewTourneyManager::Instance();
    if (!QelReachability::Instance()->IsReachable())
        popups->ShowNoNetworkPopUp();
    else if (tourney->IsEventLive() && tourney->GetIsTourneyUnlocked())
        popups->ShowTourneyPopUp();
    else
        popups->ShowTourneyMessageUI(TextStrings::Get(TextId::ID_TOURNEY_REGISTRATION_INFO));
}

void TourneyButton::SetTourneyIconRank(int rank) {
    // A rank below 1 means no place: the badge is hidden and its text blanked. Rank 3 shows the
    // badge with "3".
    if (rankBg)
        rankBg->SetActive(rank > 0);
    if (Rank)
        Rank->Set(rank < 1 ? std::string() : std::to_string(rank));
}

std::vector<std::vector<GiftReward>> TourneyButton::SetTestReward() {
    std::vector<std::vector<GiftReward>> lists;
    for (int place = 0; place < 3; ++place)
        lists.push_back({GiftReward(GiftType::GEMS, 15, ReasonLabel::TourneyLeague),
                         GiftReward(GiftType::FIREBALL, 1, ReasonLabel::TourneyLeague),
                         GiftReward(GiftType::FREEZE, 3, ReasonLabel::TourneyLeague)});
    return lists;
}

void TourneyButton::OnPlayBtnClick() {
    if (MapUI::HasInstance())
        MapUI::Instance()->ShowPanel(MapUI::Screen::MAP);
}

} // namespace zorbel
