#include "settings/FbSettingButton.h"

#include "accounts/social/FacebookManager.h"
#include "accounts/social/KorvaLBCanvas.h"
#include "accounts/social/SPFacebook.h"
#include "foundation/ui/layout/QelUILib.h"
#include "localization/G2UText.h"
#include "localization/TextStrings.h"
#include "shell/SpriteLoader.h"
#include "shell/assets/DownloadImage.h"
#include "shell/dialogs/QelDialog.h"

namespace zorbel {

COMPONENT(FbSettingButton);

void FbSettingButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    FacebookManager::OnLogin.Remove(this, &FbSettingButton::Check);
    FacebookManager::OnLogin.Add(this, &FbSettingButton::Check);
    SPFacebook::OnLogOut.Remove(this, &FbSettingButton::CheckLater);
    SPFacebook::OnLogOut.Add(this, &FbSettingButton::CheckLater);
    KorvaLBCanvas::DataRefreshed.Remove(this, &FbSettingButton::Check);
    KorvaLBCanvas::DataRefreshed.Add(this, &FbSettingButton::Check);
    Check();
}

void FbSettingButton::OnDisable() {
    QelButtonInteractable::OnDisable();
    FacebookManager::OnLogin.Remove(this, &FbSettingButton::Check);
    SPFacebook::OnLogOut.Remove(this, &FbSettingButton::CheckLater);
    KorvaLBCanvas::DataRefreshed.Remove(this, &FbSettingButton::Check);
}

void FbSettingButton::CheckLater() {
    // The wrapper tells of a log-out as it begins; the login is gone by the next frame.
    CallAfter(0, [this] { Check(); }, "check");
}

void FbSettingButton::Check() {
    if (FacebookManager::Instance()->IsLoggedIn()) {
        const auto canvas = KorvaLBCanvas::HasInstance() ? KorvaLBCanvas::Instance() : nullptr;
        // Without a photo the button keeps its own picture.
        if (canvas && DownloadImage::IsValidTex2D(canvas->MyPhoto))
            photo->overrideSprite = QelUILib::SpriteFromTexture2d(canvas->MyPhoto);
        frame->SetActive(true);
        ShowText(TextId::ID_DISCONNECT);
    } else {
        photo->overrideSprite = {};
        frame->SetActive(false);
        ShowText(TextId::ID_CONNECT);
    }
}

void FbSettingButton::ShowText(TextId row) {
    // A label that names a row writes it again when it starts and when the language changes, which in a new pop-up
    // comes after this button's first check: the label is given the row that the login calls for.
    if (const auto label = connectText->Owner().GetComponent<G2UText>())
        label->rowId = RowName{EnumName(row)};
    connectText->Set(TextStrings::Get(row));
}

void FbSettingButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (FacebookManager::Instance()->IsLoggedIn())
        ShowDisconnectDialog();
    else
        FacebookManager::Instance()->Login();
}

void FbSettingButton::ShowDisconnectDialog() {
    const auto dialog = QelDialog::Instance()->Show(
        {.text = TextStrings::Get(TextId::ID_FB_LOGOUT_WARNING),
         .title = TextStrings::Get(TextId::ID_LOGOUT),
         .buttonsText = {TextStrings::Get(TextId::ID_YES), TextStrings::Get(TextId::ID_NO)},
         .showClose = true,
         .icon = SpriteLoader::HasInstance() ? SpriteLoader::Instance()->others.warningIcon : Sprite(),
         .showEffect = TweenMe::ShowEffect::Scale0to1,
         .pivot = QelPivot::None,
         .showSnowFlake = true});
    if (!dialog)
        return;
    dialog->SubscribeClosed(this, [](const std::string& pressed) {
        // The wrapper's log-out event then refreshes the button.
        if (pressed == TextStrings::Get(TextId::ID_YES))
            SPFacebook::Instance()->Logout();
    });
}

} // namespace zorbel
