#include "foundation/ui/widgets/QelToast.h"

#include "foundation/QelLog.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/ui/text/QelText.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiEvents.h"

namespace zorbel {

COMPONENT(QelToast);

namespace {
constexpr float POLL_SECONDS = 0.25f;
/// How far, in units of the reference, a message keeps from the control whose tap brought it.
constexpr float CLEARANCE = 24;

/// A backdrop, a list or a page that was touched is no control to keep clear of.
bool IsControlSized(const Rect& box, const Rect& screen) {
    return box.width > 0 && box.height > 0 && box.height <= screen.height / 3;
}

/// The highest of the buttons that answer a tap and lie under the message where it stands, if any does.
std::optional<Rect> CoveredControl(const Rect& own, const Rect& screen) {
    std::optional<Rect> highest;
    for (const Ref<Button>& button : SceneObject::FindComponents<Button>()) {
        if (!button->Responds())
            continue;
        const Rect box = UiEvents::ScreenRect(button->Owner());
        if (IsControlSized(box, screen) && box.Overlaps(own) && (!highest || box.Max().y > highest->Max().y))
            highest = box;
    }
    return highest;
}
} // namespace

void QelToast::ShowQel(const std::string& text, float time) {
    if (text.empty())
        return;
    std::optional<Rect> tapped;
    if (const SceneObject* control = UiEvents::TopObjectAt(UiEvents::LastPointerEvent().pressPosition))
        tapped = UiEvents::ScreenRect(*control);
    pendingToast.push({text, time, tapped});
}

void QelToast::OnEnable() {
    canvasGroup->Owner().SetActive(false);
    // The toast may be enabled in the first scene ahead of the loader, which would leave it without a seat for good.
    updaterId = QelUpdateManager::Instance()->RegisterMe(this, POLL_SECONDS, true);
    Scenes::loaded.Add(this, [this](Ref<Scene>, LoadMode) { ClearToast(); });
}

void QelToast::OnDisable() {
    updaterId = QelUpdateManager::DeRegister(updaterId);
    Scenes::loaded.RemoveAll(this);
    ClearToast();
}

void QelToast::QelUpdate() {
    if (isToasting || pendingToast.empty())
        return;
    isToasting = true;
    const ToastMessage toast = std::move(pendingToast.front());
    pendingToast.pop();
    Toasting(toast);
}

void QelToast::Toasting(const ToastMessage& toast) {
    const auto setAlpha = [this](float alpha) {
        if (canvasGroup)
            canvasGroup->alpha = alpha;
    };
    setAlpha(0);
    if (canvasGroup)
        canvasGroup->Owner().SetActive(true);
    else
        QelLog::Error("CanvasGroup is null");
    textUI->Set(toast.message);
    Place(toast.tapped);
    Tween::Value(this, 0.f, 1.f, APPEAR_TIME, setAlpha).SetRealTime().OnComplete(this, [this, time = toast.time] {
        Tween::Delay(this, time, [this] { ClearToast(); }).SetRealTime();
    });
}

void QelToast::Place(const std::optional<Rect>& tapped) {
    if (!canvasGroup)
        return;
    SceneObject& panel = canvasGroup->Owner();
    const auto rect = panel.Rect();
    const auto canvas = Canvas::Of(panel);
    if (!rect || !canvas || !panel.Parent())
        return;
    if (!usualPlace)
        usualPlace = rect->AnchoredPosition();
    rect->SetAnchoredPosition(*usualPlace);
    const Rect screen = UiEvents::ScreenRect(*panel.Parent());
    Layout::Rebuild(panel);
    const Rect own = UiEvents::ScreenRect(panel);
    // Nor does it hide another of the screen's buttons, such as a pop-up's Play below the boost that was tapped, or
    // the Play of a pop-up that opened as the coins that the message tells of came in: it stands above the highest
    // of them, or above the tapped control where that is higher.
    std::optional<Rect> below = CoveredControl(own, screen);
    if (tapped && IsControlSized(*tapped, screen) && (below || own.Overlaps(*tapped)) &&
        (!below || tapped->Max().y > below->Max().y))
        below = tapped;
    if (!below)
        return;
    rect->SetAnchoredPosition(*usualPlace +
                              Vec2(0, (below->Max().y - own.Min().y) / canvas->ScaleFactor() + CLEARANCE));
}

void QelToast::ClearToast() {
    if (!textUI || !canvasGroup)
        return;
    Tween::CancelAll(this);
    textUI->Set("");
    canvasGroup->Owner().SetActive(false);
    isToasting = false;
}

} // namespace zorbel
