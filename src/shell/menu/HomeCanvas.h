#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class CanvasGroup;
class PlaneTweener;

/// The title screen's buttons. Play leads to the map, or a brand-new player straight into the first level.
class HomeCanvas : public Component {
public:
    /// Shown when the intro animation ends.
    Ref<SceneObject> menu, bottomBar;
    Ref<SceneObject> videoBtn;
    Ref<CanvasGroup> loginMenu;
    Ref<SceneObject> FbLoginButton, fBInfoButton;
    /// Shown while progress comes from the cloud.
    Ref<PlaneTweener> FBLoginLoading;
    FIELDS(menu, bottomBar, videoBtn, loginMenu, FbLoginButton, fBInfoButton, FBLoginLoading)

    void Play();
    void FbLogin();
    void ShowFbConnectInfo();
    void ShowStory();
    void ShowUpdateUI();
    /// Offers the social login to a player who has none.
    void Check();
    void ShowProgress();
    void HideProgress();
    ACTIONS(Play, FbLogin, ShowFbConnectInfo, ShowStory, ShowUpdateUI)

private:
    void OnEnable() override;
    void OnStart() override;
};

} // namespace zorbel
