#pragma once

#include "platform/scene/Component.h"
#include "village/race/MultiplayerRaceData.h"

#include <string>

namespace zorbel {

class Image;
class QelText;
class Skeleton;

/// One racer's row: avatar in its frame, name, flag and level. The standings and the begin pop-up show the full row,
/// the pre-level panel a small one; each row template leaves out what it does not show.
class MR_LeaderboardRowUI : public Component {
public:
    Ref<QelText> playerName, goldenPlayerName;
    MaybeRef<QelText> scoreText;
    Ref<Image> HueBG, DisplayImage, iconFrame;
    MaybeRef<Image> BGImage, countryFlag;
    MaybeRef<SceneObject> playerFrame, rivalFrame;
    MaybeRef<Skeleton> animatedAvtaar;
    FIELDS(playerName, goldenPlayerName, scoreText, HueBG, DisplayImage, iconFrame, BGImage, countryFlag, playerFrame,
           rivalFrame, animatedAvtaar)

    void SetDataForLeaderboard(const std::string& name, const std::string& levelText, int avatarId,
                               const std::string& country, bool own, bool pass, MultiplayerRace::PlayerType type);
    void SetDataForPlayPopUp(const std::string& name, int level, int avatarId, bool pass, bool own);

private:
    void ShowGoldenName(bool golden);
};

} // namespace zorbel
