#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/scene/Component.h"

namespace zorbel {

class PlaneTweener;
class QelText;
class Slider;

/// Invites the player to connect an account, with the rewards that the first connection brings: a button for each
/// network this platform has, each saying whether it signs in or out. It closes itself once a login is in place.
class FBConnectUI : public Component {
public:
    static constexpr int REWARD_COINS = 25;
    static constexpr int REWARD_LIVES = 1;

    Ref<PlaneTweener> tweener;
    MaybeRef<QelText> coinText, lifeText, backText, friendText, appleSignText, fbSignText, googleSignText;
    MaybeRef<SceneObject> appleButton, fbButton, googleLoginBtn;
    FIELDS(tweener, coinText, lifeText, backText, friendText, appleSignText, fbSignText, googleSignText, appleButton,
           fbButton, googleLoginBtn)

    void Show();
    void Close();
    void FbLogin();
    void OnAppleClick();
    void GoogleLogin();
    ACTIONS(Close, FbLogin, OnAppleClick, GoogleLogin)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateUI();
    void UpdateIphoneUI();
    void Check();
};

/// A button that logs in to the social network, asking to see the player's friends.
class FbLoginButton : public QelButtonInteractable {
public:
    void OnClick() override;
};

/// The caption "Save Progress" of a connect button, in the current language.
class FacebookButtonText : public Component {
public:
    Ref<QelText> ButtonText;
    FIELDS(ButtonText)

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

/// The slider of the cloud load on the home screen. It starts a little way along, so that it is seen to be there.
class FBLoginLoading : public Component {
public:
    Ref<Slider> ProgressBar;
    float minProgress = 0.15f;
    FIELDS(ProgressBar, minProgress)

protected:
    void OnEnable() override;
    void OnFrame() override;
};

} // namespace zorbel
