/*
 * Keeps the Apple user id in memory and in Prefs, and announces logins and logouts through static
 * events.
 */
#include "accounts/social/AppleSignInManager.h"

#include "accounts/social/QelLoginReporter.h"
#include "foundation/QelLog.h"
#include "platform/storage/Prefs.h"

namespace zorbel {

void AppleSignInManager::Logout() {
    QelLog::Error("---UserCredentialRevoked----");
    // Raised before the id is cleared, so listeners can still read UserId().
    OnLogout.Raise();
    userId.clear();
    Prefs::DeleteKey(PP_KEY_APPLE_USER_ID);
}

void AppleSignInManager::OnLoginCallback(bool succeeded, const std::string& appleUserId, const std::string& idToken) {
    if (!succeeded)
        return;
    // Id and token are stored before OnLogin, so listeners find the new values.
    userId = appleUserId;
    Prefs::SetString(PP_KEY_APPLE_USER_ID, appleUserId);
    authToken = idToken;
    QelLoginReporter::Instance()->ReportAppleLogin();
    OnLogin.Raise();
}

void AppleSignInManager::CheckAppleAuthValidity(CredentialState state) {
    if (state == CredentialState::Revoked || state == CredentialState::NotFound)
        Logout();
}

} // namespace zorbel
