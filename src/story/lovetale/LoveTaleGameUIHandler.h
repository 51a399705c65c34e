#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Opens the love tale's pop-ups at the end of a level.
class LoveTaleGameUIHandler : public QelSingletonScene<LoveTaleGameUIHandler> {
public:
    static constexpr const char* LOVETALE_FAIL_POPUP = "LoveTalesLevelFailPopup[off]";
    static constexpr const char* LOVETALE_WIN_POPUP = "LoveTalesLevelClearPopup[off]";

    Ref<SceneObject> parent;
    FIELDS(parent)

    void ShowLevelWinPopup();
    void ShowLevelFailedPopup();
};

} // namespace zorbel
