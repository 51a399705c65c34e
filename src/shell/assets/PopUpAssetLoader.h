#pragma once

#include "platform/assets/Resources.h"

#include <string>

namespace zorbel {

/// Gives the template of each pop-up by its role; none when it cannot be read.
// TODO(shell): the other pop-ups, and reading through the asset-bundle manager.
class PopUpAssetLoader {
public:
    static Ref<SceneObject> GetDialogUIPopUp() { return Resources::LoadTemplate("popups:QelDialogUIPopUp"); }
    static Ref<SceneObject> GetBuyDialogUIPopUp() { return Resources::LoadTemplate("popups:QelDialogBuyUIPopUp"); }
    static Ref<SceneObject> GetExitDialogPopUp() { return Resources::LoadTemplate("popups:QelDialogExitPopUp"); }
    static Ref<SceneObject> GetWelcomePackPopup(const std::string& name) {
        return Resources::LoadTemplate("welcomepack:" + name);
    }
};

} // namespace zorbel
