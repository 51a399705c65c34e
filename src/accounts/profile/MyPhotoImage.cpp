/*
 * Draws the player's picture in two places: an image that follows the chosen avatar, and a button
 * that also walks the player through the logins. Both take the social photo from KorvaLBCanvas
 * through Photo and lay it over their own sprite as an override. The photo is looked up at each
 * request, so a newly loaded one appears at the next call.
 */
#include "accounts/profile/MyPhotoImage.h"

#include "accounts/gameservices/LoginManager.h"
#include "accounts/social/FacebookManager.h"
#include "accounts/social/KorvaLBCanvas.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/layout/QelUILib.h"
#include "foundation/ui/layout/SetBorder.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/ui/Image.h"
#include "presentation/themes/AvtaarSelectionPopUp.h"
#include "shell/SpriteLoader.h"
#include "shell/assets/DownloadImage.h"

namespace zorbel {
namespace {

/// The player's photo, when there is one worth showing.
const Texture* Photo(bool onlyFromSocial) {
    if (!KorvaLBCanvas::HasInstance())
        return nullptr;
    const auto holder = KorvaLBCanvas::Instance();
    if (!DownloadImage::IsValidTex2D(holder->MyPhoto) || (onlyFromSocial && !holder->IsFbPhoto))
        return nullptr;
    // The texture stays the canvas's own; callers use the pointer at once and do not keep it.
    return &holder->MyPhoto;
}

} // namespace

COMPONENT(MyPhotoImage);
COMPONENT(MyPhotoButton);

void MyPhotoImage::OnCreate() {
    img = GetComponent<Image>();
}

void MyPhotoImage::OnEnable() {
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.AddOnce(this, &MyPhotoImage::UpdateAvtaarId);
    // Catches up with an avatar change made while this was disabled and not listening.
    UpdateAvtaarId();
}

void MyPhotoImage::OnDisable() {
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.Remove(this, &MyPhotoImage::UpdateAvtaarId);
}

void MyPhotoImage::UpdateAvtaarId() {
    if (img && QelSetting::HasUserSetting() && SpriteLoader::HasInstance())
        img->sprite = SpriteLoader::Instance()->GetAvtarFromId(QelSetting::Instance()->userSetting.AvtaarId).Sprite;
}

void MyPhotoImage::DownloadMyImage() {
    if (!img)
        return;
    const Texture* photo = Photo(onlyFbPhoto);
    // An empty override lets the avatar in `sprite` show again, and the border follows the same
    // choice.
    img->overrideSprite = photo ? QelUILib::SpriteFromTexture2d(*photo) : Sprite();
    if (borderCtrl)
        borderCtrl->SetNewBorder(photo ? borderFB : borderGuest);
}

void MyPhotoButton::OnCreate() {
    img = GetComponent<Image>();
    if (!maxLevelText)
        maxLevelText = GetComponentInChildren<QelText>(Search::All);
}

void MyPhotoButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    DownloadMyImage();
    if (maxLevelText)
        maxLevelText->Set(QelStringLib::getNumberString(UnlockManager::MaxLevelUnlocked(), false));
}

void MyPhotoButton::DownloadMyImage() {
    // Unlike MyPhotoImage, the button keeps the picture it has when there is no photo.
    if (const Texture* photo = Photo(false); photo && img)
        img->overrideSprite = QelUILib::SpriteFromTexture2d(*photo);
}

void MyPhotoButton::OnClick() {
    QelButtonInteractable::OnClick();
    const auto facebook = FacebookManager::Instance();
    // Each click starts only the first step that is still open, so a player who lacks all three
    // needs several clicks.
    if (!facebook->IsLoggedIn())
        facebook->Login();
    else if (!LoginManager::IsConnected())
        LoginManager::Instance()->Connect();
    else if (!facebook->HasGrantedFriendsPermissions())
        facebook->LoginWithFriendsPermission();
    DownloadMyImage();
}

} // namespace zorbel
