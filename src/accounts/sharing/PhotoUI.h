#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

#include <vector>

namespace zorbel {

class Image;
class PlaneTweener;

/// Shows a capture of the screen as a framed photo that lands with a camera's click, then shares the game's text: the
/// text goes onto the clipboard and to the share sheet. The photo is shown but never attached, since the storage
/// permission that attaching needs is never held.
class PhotoUI : public Component {
public:
    static constexpr const char* CAPTION = "Zorbel";

    Ref<PlaneTweener> myTweener;
    Ref<Image> myImageToShow;
    Ref<Image> blackBground;
    Ref<SceneObject> screenshotItems;
    Ease scaleEase = Ease::InCirc;
    float initialScale = 2.2f;
    float scaleTweenTime = 0.9f;
    bool canSharePhoto = true;
    FIELDS(myTweener, myImageToShow, blackBground, screenshotItems, scaleEase, initialScale, scaleTweenTime,
           canSharePhoto)

    bool isCapturing = false;

    void Show(bool maySharePhoto);
    void SharePhoto();
    void ShareNow();
    void Close();
    ACTIONS(Close)

    const Texture& Photo() const { return prevTex; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCaptured(const Texture& texture);
    void FitFrame();
    Routine Land();

    Texture prevTex;
};

/// The share button of the win pop-up. It opens the photo pop-up, which may share the photo unless this button shares
/// text only, or only with a permission that is never held.
class ShareScreenshotButton : public QelButtonInteractable {
public:
    MaybeRef<Image> imgToChange;
    Sprite android, ios;
    Vec2 positionAndroid{0, 0}, positioniOS{0, 0};
    bool sharePhotoOnlyIfPermission = false;
    bool shareTextOnly = false;
    FIELDS(imgToChange, android, ios, positionAndroid, positioniOS, sharePhotoOnlyIfPermission, shareTextOnly)

    void OnClick() override;
    void SetImage();
    /// Whether the photo pop-up may share the photo.
    bool MaySharePhoto() const;

protected:
    void OnCreate() override;
};

/// The badge in the corner of a shared photo: one of its pictures, drawn anew each time it shows.
class ScreenshotBanner : public Component {
public:
    Sprite plain;
    std::vector<Sprite> badges;
    FIELDS(plain, badges)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    MaybeRef<Image> img;
};

} // namespace zorbel
