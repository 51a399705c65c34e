/*
 * Runs the callback of a photo request at once, without asking anything, and reads a stored flag
 * that is false when unset.
 */
#include "accounts/sharing/QelPermissionRequester.h"

#include "foundation/storage/QelPlayerPrefs.h"

namespace zorbel {

bool QelPermissionRequester::HasShownOpenAppSettingPrompt() const {
    return QelPlayerPrefs::GetBool(EXT_PERMISSION_PHONE_SETTING_KEY, false);
}

void QelPermissionRequester::RequestExtPermForPhoto(Action callback) {
    // A new request replaces the callback of the one before.
    photoShareCallback = std::move(callback);
    CallbackForPhoto();
}

void QelPermissionRequester::CallbackForPhoto() {
    if (photoShareCallback)
        photoShareCallback();
}

} // namespace zorbel
