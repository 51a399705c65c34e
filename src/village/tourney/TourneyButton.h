#pragma once

#include "shell/map/PanelButton.h"

namespace zorbel {

class QelText;

/// The tourney's tab in the map's bottom bar: the player's place on a badge, and the panel, the locked board, the
/// no-network notice or the invitation to play when selected.
class TourneyButton : public PanelButton {
public:
    MaybeRef<SceneObject> rankBg;
    MaybeRef<QelText> Rank;
    FIELDS(rankBg, Rank)

    void FireClick(bool forced = false);
    void SetTourneyIconRank(int rank);
    void OnPlayBtnClick();
    ACTIONS(OnPlayBtnClick)
};

} // namespace zorbel
