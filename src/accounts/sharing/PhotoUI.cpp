/*
 * Captures the screen, shows the picture in a frame that shrinks into place, and then shares a
 * text. Show starts the capture and waits for its event; the event stores the picture, sizes the
 * frame and starts the landing animation, which ends by asking for permission and sharing. When
 * the photo may not be shared, Show skips all of that and shares the text at once. The share
 * button opens the pop-up through the popup canvas, and the badge picks its picture whenever it is
 * enabled.
 */
#include "accounts/sharing/PhotoUI.h"

#include "accounts/Communicator.h"
#include "accounts/sharing/QelPermissionRequester.h"
#include "accounts/sharing/QelScreenshot.h"
#include "accounts/sharing/QelSocialShareUtility.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/ui/layout/QelUILib.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/services/Desktop.h"
#include "platform/ui/Image.h"
#include "presentation/audio/BaseManager.h"
#include "shell/PopupCanvas.h"

namespace zorbel {
namespace {

constexpr double SETTLE_SECONDS = 0.15;

/// The badges' own draws, so that a photo never changes what the game's draws decide.
RandomGenerator& BadgeDraws() {
    return Random::Stream("photo badges");
}

} // namespace

COMPONENT(PhotoUI);
COMPONENT(ShareScreenshotButton);
COMPONENT(ScreenshotBanner);

// The photo

void PhotoUI::OnCreate() {
    // Removed before adding, so that the handler is not registered twice. A change of scene closes
    // the pop-up if it is still showing.
    Scenes::activeChanged.RemoveAll(this);
    Scenes::activeChanged.Add(this, [this](Ref<Scene>) {
        if (myTweener->Owner().IsActive())
            Close();
    });
}

void PhotoUI::OnDisable() {
    Scenes::activeChanged.RemoveAll(this);
    CancelCalls();
}

void PhotoUI::OnDestroy() {
    Scenes::activeChanged.RemoveAll(this);
    QelScreenshot::ScreenCaptured.RemoveAll(this);
}

void PhotoUI::Show(bool maySharePhoto) {
    // A second call during a capture would add a second listener and capture again.
    if (isCapturing)
        return;
    canSharePhoto = maySharePhoto;
    if (!canSharePhoto) {
        ShareNow();
        return;
    }
    isCapturing = true;
    QelScreenshot::ScreenCaptured.Add(this, &PhotoUI::OnCaptured);
    screenshotItems->SetActive(true);
    QelScreenshot::Instance()->CaptureScreen(0);
}

void PhotoUI::OnCaptured(const Texture& texture) {
    // Listener and flag are reset before the texture is checked, so that a failed capture does not
    // block the next Show.
    QelScreenshot::ScreenCaptured.RemoveAll(this);
    isCapturing = false;
    screenshotItems->SetActive(false);
    if (!texture)
        return;
    prevTex = texture;
    myImageToShow->sprite = QelUILib::SpriteFromTexture2d(prevTex);
    FitFrame();
    StartRoutine(Land());
    myTweener->Show();
}

void PhotoUI::FitFrame() {
    // The frame keeps its width and takes the photo's shape, with the margin that the photo keeps inside it.
    const auto photo = myImageToShow->Owner().Rect();
    const auto frame = myImageToShow->Owner().Parent()->Rect();
    if (!photo || !frame || prevTex.Width() <= 0)
        return;
    // The photo's size delta is minus the margin. With a delta of (-20, -60), a frame 420 wide and
    // a photo of 1000 by 2000, the height becomes (420 - 20) * 2000 / 1000 + 60 = 860.
    const Vec2 margin = -photo->SizeDelta();
    const float width = frame->SizeDelta().x;
    frame->SetSizeDelta(
        {width,
         (width - margin.x) * static_cast<float>(prevTex.Height()) / static_cast<float>(prevTex.Width()) + margin.y});
}

Routine PhotoUI::Land() {
    SceneObject& frame = *myImageToShow->Owner().Parent();
    frame.SetLocalScale(initialScale);
    if (BaseManager::HasInstance())
        BaseManager::Instance()->CreatePlayAudioObject(BaseManager::Instance()->sfxUI.cameraClick);
    const double start = Time::Real();
    // Progress follows elapsed time, so slow frames skip ahead instead of lengthening the landing:
    // 0.45 seconds of 0.9 give 0.5. The loop leaves before it draws 1, which is why the scale is
    // set to 1 after it.
    for (float t = 0; t < 1; t = static_cast<float>((Time::Real() - start) / scaleTweenTime)) {
        frame.SetLocalScale(initialScale + (1 - initialScale) * Eased(scaleEase, t));
        co_await NextFrame();
    }
    co_await RealSeconds(SETTLE_SECONDS);
    frame.SetLocalScale(1);
    blackBground->Owner().SetActive(true);
    SharePhoto();
}

void PhotoUI::SharePhoto() {
    // The requester keeps the callback after running it, so it can outlive this pop-up; the
    // reference is checked for that reason.
    QelPermissionRequester::Instance()->RequestExtPermForPhoto([self = Ref<PhotoUI>(this)] {
        if (self)
            self->ShareNow();
    });
}

void PhotoUI::ShareNow() {
    const std::string message = Communicator::GetSharingText();
    Desktop::Get().SetClipboardText(message);
    if (canSharePhoto && QelPermissionRequester::Instance()->HasExtPermission() && prevTex) {
        QelSocialShareUtility::ShareMedia(CAPTION, message, prevTex);
        return;
    }
    QelLog::Info("(todel): Sharing Text: {}", message);
    QelSocialShareUtility::ShareMedia(CAPTION, message);
}

void PhotoUI::Close() {
    // Teardown waits for the closing animation, so that the photo stays in place while it runs.
    myTweener->Close([self = Ref<PhotoUI>(this)] {
        if (!self)
            return;
        self->blackBground->Owner().SetActive(false);
        self->prevTex = {};
        Destroy(self->Owner());
    });
}

// The button

void ShareScreenshotButton::OnCreate() {
    SetImage();
}

void ShareScreenshotButton::SetImage() {
    if (!imgToChange)
        return;
    // A platform counts only if its picture is set; otherwise the image keeps the look and place
    // it has.
    const bool onAndroid = Device::IsAndroid() && android;
    const bool onIphone = Device::IsIos() && ios;
    if (!onAndroid && !onIphone)
        return;
    imgToChange->sprite = onAndroid ? android : ios;
    if (const auto rect = imgToChange->Owner().Rect())
        rect->SetAnchoredPosition(onAndroid ? positionAndroid : positioniOS);
}

bool ShareScreenshotButton::MaySharePhoto() const {
    return !shareTextOnly && (!sharePhotoOnlyIfPermission || QelPermissionRequester::Instance()->HasExtPermission());
}

void ShareScreenshotButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (PopupCanvas::HasInstance())
        PopupCanvas::Instance()->ShowPhotoUIPopUp(MaySharePhoto());
}

// The badge

void ScreenshotBanner::OnCreate() {
    img = GetComponent<Image>();
}

void ScreenshotBanner::OnEnable() {
    if (!img)
        return;
    if (QelLibSetting::IsAmazonUndergroundRuntime() && plain)
        img->sprite = plain;
    else if (!badges.empty())
        img->sprite = badges[static_cast<std::size_t>(BadgeDraws().Range(0, static_cast<int>(badges.size())))];
}

} // namespace zorbel
