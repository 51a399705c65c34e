#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/scene/Component.h"

namespace zorbel {

class Image;
class QelText;
class SetBorder;

/// Shows the player's avatar in its own image, and on request the player's social photo in its place.
class MyPhotoImage : public Component {
public:
    /// Only a photo from the social network will do.
    bool onlyFbPhoto = false;
    float borderFB = -10;
    float borderGuest = -10;
    MaybeRef<SetBorder> borderCtrl;
    FIELDS(onlyFbPhoto, borderFB, borderGuest, borderCtrl)

    void UpdateAvtaarId();
    void DownloadMyImage();
    ACTIONS(DownloadMyImage)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    MaybeRef<Image> img;
};

/// A button with the player's photo and highest level that connects what is not connected yet: the social login,
/// then game services, then the friends permission.
class MyPhotoButton : public QelButtonInteractable {
public:
    MaybeRef<QelText> maxLevelText;
    FIELDS(maxLevelText)

    void OnClick() override;
    void DownloadMyImage();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    MaybeRef<Image> img;
};

} // namespace zorbel
