#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Opens the love tale's pop-ups at the end of a level.
// TODO(story): the pop-ups.
class LoveTaleGameUIHandler : public QelSingletonScene<LoveTaleGameUIHandler> {
public:
    void ShowLevelWinPopup() {}
    void ShowLevelFailedPopup() {}
};

} // namespace zorbel
