/*
 * Opens the race's standings and fills them from the race manager's leaderboard and the player's
 * own settings. Show fills the player's card first and the rows next, and the place found while
 * filling the rows goes back into the card. One flag, whether the unbiased time is ready, steers
 * the opening: without it the rivals' levels are masked and the no-internet sign appears. Close
 * also takes down the rating pop-up that Show asked for.
 */
#include "village/race/MR_Leaderboard.h"

#include "accounts/profile/PlayerPresentation.h"
#include "foundation/QelSetting.h"
#include "foundation/device/QelIdentifiers.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/ui/Image.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "village/race/MR_LeaderboardRowUI.h"
#include "village/race/MultiplayerRaceManager.h"
#include "village/race/RaceLook.h"

#include <algorithm>

namespace zorbel {

COMPONENT(MR_Leaderboard);

using namespace MultiplayerRace;

namespace {

constexpr const char* UNKNOWN_LEVEL = "...";

bool TimeReady() {
    return ItemManager::HasInstance() && ItemManager::Instance()->IsUnbiasedTimeReady();
}

std::string LocaleCountry() {
    if (QelIdentifiers::HasInstance() && QelIdentifiers::Instance()->UserLocale)
        return QelIdentifiers::Instance()->UserLocale->CountryCode;
    return {};
}

} // namespace

void MR_Leaderboard::Show() {
    Owner().SetActive(true);
    tweener->Show();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRateEventPopup(EventRatingUI::EventName::Race);
    ShowPlayer();
    const bool timeReady = TimeReady();
    rankText->Set(std::to_string(ShowRows(timeReady)));
    reachLvlTxt->Set(
        TextStrings::GetFmt(TextId::ID_REACH_LEVEL, MultiplayerRaceManager::Instance()->GetRaceEndLevel()));
    noInternetUI->SetActive(!timeReady);
}

void MR_Leaderboard::ShowPlayer() {
    auto& settings = QelSetting::Instance()->userSetting;
    const std::string name = settings.GetAvtaarName();
    // Both texts get the name before the pass decides which one is active, so the visible one is
    // never left with an old name.
    playerName->Set(name);
    goldenPlayerName->Set(name);
    if (flag)
        flag->sprite = RaceLook::Flag(LocaleCountry());
    std::vector<Ref<Skeleton>> figures;
    if (animatedAvtaar)
        figures.push_back(animatedAvtaar);
    RaceLook::ShowOwnAvatar({DisplayImage}, figures);
    DisplayImage->sprite = PlayerPresentation::AvatarSprite(settings.AvtaarId);
    HueBG->color = PlayerPresentation::AvatarColor(settings.AvtaarId);
    const bool golden = PlayerPresentation::IsGolden();
    goldenPlayerName->Owner().SetActive(golden);
    playerName->Owner().SetActive(!golden);
    iconFrame->sprite = PlayerPresentation::Frame(golden);
}

int MR_Leaderboard::ShowRows(bool timeReady) {
    const auto standings = MultiplayerRaceManager::Instance()->GetLeaderboard();
    int rank = 0;
    // The shorter of the two lists sets the count, so neither a missing row nor a missing racer is
    // indexed.
    const std::size_t shown = std::min(standings.size(), playerRows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& racer = standings[i];
        const bool mine = racer.playerType == PlayerType::Myself;
        // The place is the index plus one, so the player at index 2 is third. It stays 0 if no
        // filled row is the player's.
        if (mine)
            rank = static_cast<int>(i) + 1;
        // A timed rival's level follows from the seconds since the race began, so it is masked
        // until the time is ready. The player's own level needs no clock and is shown either way.
        const std::string level = mine || timeReady ? std::to_string(racer.currentLevel) : UNKNOWN_LEVEL;
        playerRows[i]->SetDataForLeaderboard(racer.playerName, level, racer.avtaarId, racer.Country, mine,
                                             racer.isPassPurchased, racer.playerType);
    }
    return rank;
}

void MR_Leaderboard::Close() {
    tweener->Close();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

} // namespace zorbel
