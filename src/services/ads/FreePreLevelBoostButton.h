#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/inventory/BoostType.h"

#include <functional>

namespace zorbel {

/// The offer of a boost for a video, on the pop-ups that open a level or an endless run.
// TODO(services): the offer. Until then it stays hidden and grants nothing.
class FreePreLevelBoostButton : public QelButtonInteractable {
public:
    void Show(const std::function<void(BoostType)>& /*onGranted*/) {}
};

} // namespace zorbel
