#include "foundation/ui/widgets/QelToast.h"

#include "foundation/QelLog.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/ui/text/QelText.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace zorbel {

COMPONENT(QelToast);

namespace {
constexpr float POLL_SECONDS = 0.25f;
}

void QelToast::ShowQel(const std::string& text, float time) {
    if (!text.empty())
        pendingToast.push({text, time});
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
    Tween::Value(this, 0.f, 1.f, APPEAR_TIME, setAlpha).SetRealTime().OnComplete(this, [this, time = toast.time] {
        Tween::Delay(this, time, [this] { ClearToast(); }).SetRealTime();
    });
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
