#pragma once

#include "foundation/QelSingleton.h"

#include <atomic>
#include <optional>
#include <queue>
#include <string>

namespace zorbel {

class CanvasGroup;
class QelText;

/// Shows short messages one after another, in real time. A scene load removes the one on screen, not those waiting.
class QelToast : public QelSingletonSafe<QelToast>, public IUpdate {
public:
    static constexpr float APPEAR_TIME = 0.3f;
    static constexpr float SHOW_TIME = 4;

    struct ToastMessage {
        std::string message;
        float time = SHOW_TIME;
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
    void ClearToast();

    std::queue<ToastMessage> pendingToast;
    std::atomic<bool> isToasting = false;
    std::optional<int> updaterId;
};

} // namespace zorbel
