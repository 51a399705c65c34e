#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Math.h"

#include <atomic>
#include <optional>
#include <queue>
#include <string>

namespace zorbel {

class CanvasGroup;
class QelText;

/// Shows short messages one after another, in real time. A scene load removes the one on screen, not those waiting.
/// A message keeps clear of the control whose tap brought it, which it most likely speaks of: where its usual place,
/// low on the screen, would cover that control or another button, it shows just above the control. One that no tap on
/// a control brought, such as coins that came in while a pop-up opened, shows just above the button it would cover.
class QelToast : public QelSingletonSafe<QelToast>, public IUpdate {
public:
    static constexpr float APPEAR_TIME = 0.3f;
    static constexpr float SHOW_TIME = 4;

    struct ToastMessage {
        std::string message;
        float time = SHOW_TIME;
        /// The control tapped last, in screen pixels, as it was when the message came.
        std::optional<Rect> tapped;
    };

    Ref<QelText> textUI;
    /// On the panel.
    Ref<CanvasGroup> canvasGroup;
    FIELDS(textUI, canvasGroup)

    void Show(const std::string& text, float time = SHOW_TIME) { ShowQel(text, time); }
    void ShowQel(const std::string& text, float time = SHOW_TIME);
    ACTIONS(Show)
    bool IsVisible() const { return isToasting; }

    void QelUpdate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Toasting(const ToastMessage& toast);
    void Place(const std::optional<Rect>& tapped);
    void ClearToast();

    std::queue<ToastMessage> pendingToast;
    std::atomic<bool> isToasting = false;
    std::optional<int> updaterId;
    std::optional<Vec2> usualPlace;
};

} // namespace zorbel
