#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/utility/QelPivot.h"

#include <string>

namespace zorbel {

/// The host of the general pop-ups, which it opens by type.
class PopupCanvas : public QelSingletonSafe<PopupCanvas> {
public:
    MEMBER_ENUM(PopupType, DIAMOND_SHOP, LIFE_SHOP, SETTING, KORVA_LEADERBOARD, HOW_TO_PLAY, SUB_SETTING,
                PLAYER_PROFILE, PET_SELECTION, BUBBLE_CHEST_UI);

    void Show(PopupType popup, const std::string& source = {}, QelPivot pivot = QelPivot::None,
              bool showNewPopUp = true);
};

} // namespace zorbel
