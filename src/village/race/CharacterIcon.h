#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Image;
class QelText;

/// The badge on the player's marker: the golden frame while the bought pass is live, and during a race the player's
/// place on a header.
class CharacterIcon : public Component {
public:
    MEMBER_ENUM(RankHeader, Silver, Blue, Bronze, Golden);

    RankHeader rankHeaderType = RankHeader::Silver;
    MaybeRef<SceneObject> normalFrame, goldenFrame;
    /// The first two are used.
    std::vector<Ref<QelText>> rank;
    MaybeRef<Image> rankHeader, goldenRankHeader;
    bool updateRaceRank = true;
    FIELDS(rankHeaderType, normalFrame, goldenFrame, rank, rankHeader, goldenRankHeader, updateRaceRank)

    void OnEventStart();
    void OnRaceEventRefresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace zorbel
