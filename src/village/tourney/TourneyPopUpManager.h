#pragma once

#include "foundation/QelSingleton.h"
#include "village/tourney/NewTourneyPopup.h"

namespace zorbel {

/// Opens the tourney's pop-ups on the map.
// TODO(village): the pop-ups.
class TourneyPopUpManager : public QelSingletonScene<TourneyPopUpManager> {
public:
    MaybeRef<NewTourneyPopup> tourneyPopUp;

    void ShowWelcomePopUp() {}
    void ShowRewardPopUp() {}
};

} // namespace zorbel
