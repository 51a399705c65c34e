/*
 * Drives the loading bar from frame time: a login resets it to zero and arms a delayed hide, while
 * arriving data or that delay closes it, both through HideLoadingBar.
 */
#include "accounts/backend/KorvaProgressManager.h"

#include "foundation/QelLog.h"

#include <algorithm>

namespace zorbel {

COMPONENT(KorvaProgressManager);

void KorvaProgressManager::QelUpdate() {
    if (!isBarVisible)
        return;
    progress += Time::Delta() / TIMEOUT;
    if (progress >= 1)
        isBarVisible = false;
}

void KorvaProgressManager::ShowLoadingBar() {
    isBarVisible = true;
    ShowProgress.Raise();
}

void KorvaProgressManager::HideLoadingBar() {
    CancelCalls(HIDE_CALL);
    if (isDataLoaded)
        QelLog::Warn(" --- Data Loaded from Cloud");
    // A bar that is still visible runs on from here, and QelUpdate clears isBarVisible after the
    // last hundredth, 0.01 * 10 = 0.1 seconds.
    progress = 0.99f;
    HideProgress.Raise();
}

void KorvaProgressManager::StartLoginBar() {
    progress = 0;
    ShowLoadingBar();
    // A hide left over from an earlier login would otherwise close this new bar too soon.
    CancelCalls(HIDE_CALL);
    CallAfter(2 * TIMEOUT, [this] { HideLoadingBar(); }, HIDE_CALL);
}

void KorvaProgressManager::OnFbLogin() {
    StartLoginBar();
}

void KorvaProgressManager::OnAppleLogin() {
    StartLoginBar();
}

void KorvaProgressManager::DataLoaded() {
    isDataLoaded = true;
    progress = std::max(progress, 0.98f);
    HideLoadingBar();
}

} // namespace zorbel
