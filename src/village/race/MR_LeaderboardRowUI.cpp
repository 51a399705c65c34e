/*
 * Fills one racer's row, in a full form for the standings and a smaller form for the pre-level
 * panel. Both forms write the name into the plain and the golden text and leave the choice between
 * them to ShowGoldenName. Parts that a row template may lack are tested before use, while the
 * other references must be set.
 */
#include "village/race/MR_LeaderboardRowUI.h"

#include "accounts/profile/PlayerPresentation.h"
#include "foundation/ui/text/QelText.h"
#include "platform/animation/Skeleton.h"
#include "platform/ui/Image.h"
#include "settings/tester/QelTesterTool.h"
#include "village/race/RaceLook.h"

namespace zorbel {

COMPONENT(MR_LeaderboardRowUI);

using namespace MultiplayerRace;

namespace {

constexpr Color OWN_ROW{1, 1, 1, 1};
constexpr Color RIVAL_ROW{0, 0.5f, 1, 1};

bool TesterConsoleOn() {
    return QelTesterTool::HasInstance() && QelTesterTool::Instance()->IsDebugOnForTester();
}

} // namespace

// Exactly one of the two name texts is active afterwards, whatever the row showed before, so a row
// can be filled again for another racer.
void MR_LeaderboardRowUI::ShowGoldenName(bool golden) {
    goldenPlayerName->Owner().SetActive(golden);
    playerName->Owner().SetActive(!golden);
}

void MR_LeaderboardRowUI::SetDataForLeaderboard(const std::string& name, const std::string& levelText, int avatarId,
                                                const std::string& country, bool own, bool pass, PlayerType type) {
    // The tester sees how each rival plays.
    const std::string shown = TesterConsoleOn() ? name + "(" + std::string(EnumName(type)) + ")" : name;
    playerName->Set(shown);
    goldenPlayerName->Set(shown);
    if (scoreText)
        scoreText->Set(levelText);
    RaceLook::ShowAvatar(avatarId, DisplayImage, animatedAvtaar);
    if (BGImage)
        BGImage->color = own ? OWN_ROW : RIVAL_ROW;
    if (countryFlag)
        countryFlag->sprite = RaceLook::Flag(country);
    // A racer's bought pass counts only while the pass itself is live. The same answer picks the
    // name, the background and the frame, so the three cannot disagree.
    const bool golden = pass && PlayerPresentation::PassIsLive();
    ShowGoldenName(golden);
    HueBG->sprite = PlayerPresentation::FrameBg(golden);
    iconFrame->sprite = PlayerPresentation::Frame(golden);
}

// The level is accepted but not shown, so a caller may pass any number.
void MR_LeaderboardRowUI::SetDataForPlayPopUp(const std::string& name, int /*level*/, int avatarId, bool pass,
                                              bool own) {
    playerName->Set(name);
    goldenPlayerName->Set(name);
    // An animated id has no picture of its own, and shows the first one.
    DisplayImage->sprite = PlayerPresentation::AvatarSprite(avatarId);
    HueBG->color = PlayerPresentation::AvatarColor(avatarId);
    if (playerFrame)
        playerFrame->SetActive(own);
    if (rivalFrame)
        rivalFrame->SetActive(!own);
    ShowGoldenName(pass);
}

} // namespace zorbel
