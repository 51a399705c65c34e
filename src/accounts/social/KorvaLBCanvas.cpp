/*
 * Asks for the player's photo when the component is enabled, when a request for the social user's
 * data completes and when the player connects to game services. A valid picture is stored and then
 * announced to the listeners.
 */
#include "accounts/social/KorvaLBCanvas.h"

#include "accounts/gameservices/LoginManager.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "accounts/social/SPFacebook.h"
#include "shell/assets/DownloadImage.h"

namespace zorbel {

COMPONENT(KorvaLBCanvas);

void KorvaLBCanvas::OnCreate() {
    QelSingletonSafe::OnCreate();
    SPFacebook::OnUserDataRequestCompleteAction.AddOnce(this, &KorvaLBCanvas::ActivateFbRes);
    QelGameServiceManager::OnPlayerConnected.AddOnce(this, &KorvaLBCanvas::DownloadMyImage);
}

void KorvaLBCanvas::OnEnable() {
    DownloadMyImage();
}

// The events are static and outlive this object, so its handlers must be taken off.
void KorvaLBCanvas::OnDestroy() {
    SPFacebook::OnUserDataRequestCompleteAction.Remove(this, &KorvaLBCanvas::ActivateFbRes);
    QelGameServiceManager::OnPlayerConnected.Remove(this, &KorvaLBCanvas::DownloadMyImage);
}

void KorvaLBCanvas::DownloadMyImage() {
    const Ref<KorvaLBCanvas> self = this;
    const auto downloaded = [self](const Texture& picture) {
        if (self)
            self->PhotoDownloaded(picture);
    };
    // The social network goes first once its user is known; game services are the fallback. With
    // neither, the present photo stays.
    if (SPFacebook::HasInstance() && SPFacebook::Instance()->userInfo()) {
        IsFbPhoto = true;
        SPFacebook::Instance()->LoadFbUserPhoto(*SPFacebook::Instance()->userInfo(), downloaded);
    } else if (QelGameServiceManager::HasInstance() && LoginManager::HasInstance() && LoginManager::IsConnected()) {
        IsFbPhoto = false;
        LoginManager::Instance()->LoadNativeUserPhoto(downloaded);
    }
}

void KorvaLBCanvas::PhotoDownloaded(const Texture& picture) {
    // An invalid picture leaves the old photo in place and raises nothing.
    if (!DownloadImage::IsValidTex2D(picture))
        return;
    MyPhoto = picture;
    DataRefreshed.Raise();
}

} // namespace zorbel
