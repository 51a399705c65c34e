#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"
#include "localization/TextId.h"
#include "platform/ui/Image.h"

namespace zorbel {

/// The settings button of the social login: it connects the game, or after a warning disconnects it, and shows the
/// player's photo in a frame while connected.
class FbSettingButton : public QelButtonInteractable {
public:
    Ref<Image> photo;
    Ref<SceneObject> frame;
    Ref<QelText> connectText;
    FIELDS(photo, frame, connectText)

    void OnClick() override;
    /// Follows the login: the photo, the frame and the label.
    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckLater();
    void ShowText(TextId row);
    void ShowDisconnectDialog();
};

} // namespace zorbel
