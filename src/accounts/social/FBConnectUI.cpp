/*
 * Runs the account panel and its helper widgets. The panel redraws its buttons and labels from the
 * login managers' current state when it is created and on each backend login or logout, and it
 * tests after a Facebook or backend login whether it can close. Clicks only start a login or
 * logout; the result comes back through those events. The progress slider works differently and
 * polls its manager every frame.
 */
#include "accounts/social/FBConnectUI.h"

#include "accounts/backend/KorvaLogin.h"
#include "accounts/backend/KorvaProgressManager.h"
#include "accounts/gameservices/LoginManager.h"
#include "accounts/social/AppleSignInManager.h"
#include "accounts/social/FacebookManager.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/device/Device.h"
#include "platform/ui/Slider.h"

namespace zorbel {
namespace {

// Labels and objects are optional fields, so a layout may leave some out; these two helpers skip
// the missing ones.
void SetText(const MaybeRef<QelText>& label, const std::string& text) {
    if (label)
        label->Set(text);
}

void SetShown(const MaybeRef<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

bool ValidFacebook() {
    return FacebookManager::Instance()->IsValidLogin();
}

} // namespace

COMPONENT(FBConnectUI);
COMPONENT(FacebookButtonText);
COMPONENT(FBLoginLoading);
COMPONENT(FbLoginButton);

void FbLoginButton::OnClick() {
    // The base class handles the click first, then the login starts.
    QelButtonInteractable::OnClick();
    FacebookManager::Instance()->LoginWithFriendsPermission();
}

void FBConnectUI::OnCreate() {
    // A Facebook login only tests for closing; the buttons are redrawn on the backend's events.
    FacebookManager::OnLogin.AddOnce(this, &FBConnectUI::Check);
    KorvaLogin::OnKorvaLogin.AddOnce(this, &FBConnectUI::UpdateUI);
    KorvaLogin::OnKorvaLogin.AddOnce(this, &FBConnectUI::Check);
    KorvaLogin::OnKorvaLogout.AddOnce(this, &FBConnectUI::UpdateUI);
    // Only the look is set here. Check() is not called, so a panel created with a login already in
    // place stays open until the next login event.
    UpdateUI();
}

void FBConnectUI::OnEnable() {
    SetText(coinText, TextStrings::GetFmt(TextId::ID_FBCONNECT_COIN, REWARD_COINS));
    SetText(lifeText, TextStrings::GetFmt(TextId::ID_FBCONNECT_LIFE, REWARD_LIVES));
    SetText(backText, TextStrings::Get(TextId::ID_FBCONNECT_BACKUP));
    SetText(friendText, TextStrings::Get(TextId::ID_FBCONNECT_FRIENDS));
}

// The events are static and outlive the panel. Each subscription from OnCreate needs its match
// here, or an event would call a destroyed object.
void FBConnectUI::OnDestroy() {
    FacebookManager::OnLogin.Remove(this, &FBConnectUI::Check);
    KorvaLogin::OnKorvaLogin.Remove(this, &FBConnectUI::UpdateUI);
    KorvaLogin::OnKorvaLogin.Remove(this, &FBConnectUI::Check);
    KorvaLogin::OnKorvaLogout.Remove(this, &FBConnectUI::UpdateUI);
}

void FBConnectUI::UpdateUI() {
    // iOS has its own layout, because there Apple takes the place of Google.
    if (Device::IsIos()) {
        UpdateIphoneUI();
        return;
    }
    const bool facebook = ValidFacebook();
    const bool google = LoginManager::Instance()->IsValidGoogleLogin();
    SetShown(appleButton, false);
    SetShown(fbButton, !facebook);
    // Google needs both conditions: on an Amazon build without any login, only the Facebook button
    // is shown.
    SetShown(googleLoginBtn, !QelLibSetting::IsAmazon() && !google);
    SetText(fbSignText, TextStrings::Get(facebook ? TextId::ID_FACEBOOK_SIGNOUT_TEXT : TextId::ID_FACEBOOK_SIGN_TEXT));
    SetText(googleSignText, TextStrings::Get(google ? TextId::ID_GOOGLE_SIGNOUT_TEXT : TextId::ID_GOOGLE_SIGNIN_TEXT));
    SetText(appleSignText, "");
}

void FBConnectUI::UpdateIphoneUI() {
    // IsAuthSupported() returns false on this platform, which keeps the Apple button hidden in
    // each branch below.
    const bool appleSupported = AppleSignInManager::Instance()->IsAuthSupported();
    SetShown(googleLoginBtn, false);
    SetText(googleSignText, "");
    // Facebook is tested first and so wins if Apple is linked as well. With either in place, the
    // other network's button is hidden and its label emptied.
    if (ValidFacebook()) {
        SetText(fbSignText, TextStrings::Get(TextId::ID_FACEBOOK_SIGNOUT_TEXT));
        SetShown(appleButton, false);
        SetShown(fbButton, true);
        SetText(appleSignText, "");
    } else if (KorvaLogin::Instance()->HasAuth(MyLoginProvider::APPLE)) {
        SetShown(fbButton, false);
        SetText(appleSignText, TextStrings::Get(TextId::ID_APPLE_SIGNOUT_TEXT));
        SetShown(appleButton, appleSupported);
        SetText(fbSignText, "");
    } else {
        SetShown(appleButton, appleSupported);
        SetShown(fbButton, true);
        SetText(fbSignText, TextStrings::Get(TextId::ID_FACEBOOK_SIGN_TEXT));
        SetText(appleSignText, TextStrings::Get(TextId::ID_APPLE_SIGN_TEXT));
    }
}

void FBConnectUI::Check() {
    // One login of the three is enough.
    if (ValidFacebook() || LoginManager::Instance()->IsValidGoogleLogin() ||
        KorvaLogin::Instance()->HasAuth(MyLoginProvider::APPLE))
        Close();
}

void FBConnectUI::Show() {
    tweener->Show();
}

void FBConnectUI::Close() {
    tweener->CloseDestroy();
}

// One button serves both directions, and the session's current state decides which.
void FBConnectUI::FbLogin() {
    const auto facebook = FacebookManager::Instance();
    if (facebook->IsLoggedIn())
        facebook->Logout();
    else
        facebook->Login();
}

// The backend's link decides here, not the Apple manager's own id. Login() has an empty body on
// this platform, so a click without a link changes nothing.
void FBConnectUI::OnAppleClick() {
    if (KorvaLogin::Instance()->HasAuth(MyLoginProvider::APPLE))
        AppleSignInManager::Instance()->Logout();
    else
        AppleSignInManager::Instance()->Login();
}

void FBConnectUI::GoogleLogin() {
    // A click while already connected does nothing.
    if (!LoginManager::IsConnected())
        LoginManager::Instance()->Connect();
}

void FacebookButtonText::OnStart() {
    Refresh();
}

void FacebookButtonText::OnEnable() {
    // Listens only while enabled; OnDisable ends it, so the event holds no pointer to a destroyed
    // label.
    TextStrings::LanguageChanged.AddOnce(this, &FacebookButtonText::Refresh);
}

void FacebookButtonText::OnDisable() {
    TextStrings::LanguageChanged.Remove(this, &FacebookButtonText::Refresh);
}

void FacebookButtonText::Refresh() {
    ButtonText->Set(TextStrings::Get(TextId::ID_SAVE_PROGRESS));
}

void FBLoginLoading::OnEnable() {
    ProgressBar->SetValue(minProgress);
}

void FBLoginLoading::OnFrame() {
    // Without a manager there is no load to follow, and the slider keeps its value.
    if (!KorvaProgressManager::HasInstance())
        return;
    const float progress = KorvaProgressManager::Instance()->progress;
    // With the default minimum of 0.15, a progress of 0.1 leaves the slider where it is, and 0.4
    // moves it to 0.4.
    if (progress > minProgress)
        ProgressBar->SetValue(progress);
}

} // namespace zorbel
