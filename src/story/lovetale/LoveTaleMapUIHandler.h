#pragma once

#include "foundation/QelSingleton.h"

#include <vector>

namespace zorbel {

/// The love tale's side of the map scene: its screen layer over the tale's world, the objects of the normal map that
/// the tale hides, and its pop-ups there.
class LoveTaleMapUIHandler : public QelSingletonScene<LoveTaleMapUIHandler> {
public:
    static constexpr const char* LOVETALE_INFO_POPUP = "LoveTalesinfoPopup[off]";
    static constexpr const char* LOVETALE_PLAY_POPUP = "LoveTalesPlayPopup[off]";
    static constexpr const char* LOVETALE_CLEAR_POPUP = "LoveTalesCompletePopup[off]";
    /// The offer of a fresh run, after one whose time ran out.
    static constexpr const char* LOVETALE_RESTART_POPUP = "LoveTalesRestartPopup[off]";

    Ref<SceneObject> parent;
    /// The tale's screen layer.
    Ref<SceneObject> loveTaleUI;
    std::vector<Ref<SceneObject>> objectsToHide;
    Ref<SceneObject> rayCastBlocker;
    FIELDS(parent, loveTaleUI, objectsToHide, rayCastBlocker)

    void InitilizationUI();
    void LaunchLoveTale();
    void ExitLoveTale();
    void ShowInfoPopup();
    void ShowLoveTaleClearPopup();
    void ShowRestartPopup();
    void ShowPlayPopup(int levelNumber);
    void ShowLoveTaleFailPopup() {}
    void RayCastBlocker(bool on);

private:
    Ref<SceneObject> Open(const char* name);
};

} // namespace zorbel
