#pragma once

#include "shell/map/buttons/MapEventButton.h"

namespace zorbel {

class QelText;

/// The race's button on the map, with the player's place. A tap opens the standings.
class MultiplayerRaceBtn : public MapEventButton {
public:
    Ref<QelText> rank;
    FIELDS(rank)

    void OnClick() override;
    void Refresh();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace zorbel
