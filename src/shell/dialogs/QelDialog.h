#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/ui/dialogs/QelDialogUI.h"
#include "shell/dialogs/QelBuyDialogUI.h"
#include "shell/dialogs/QelExitDialogUI.h"

namespace zorbel {

class QelPackDialogUI;
enum class PackType;

/// What a pack dialog shows. Its look comes from the theme and the reward alone.
struct PackDialogOptions {
    PackType theme = {};
    Sprite icon = {};
    std::string text = {};
    Currency toReward = {};
    std::string title = {};
    /// The buy button's caption: the price.
    std::string buttonsText = {};
    QelPivot pivot = QelPivot::None;
    std::function<void(Ref<QelPackDialogUI>)> dialogUIAct = {};
};

/// Opens the game's modal questions and notices, as children of its own object. Each call gives the new view, or
/// none when its template is missing.
///
///     QelDialog::Instance()->Show({.text = question, .title = title, .buttonsText = {yes, no}})
///         ->SubscribeClosed(this, [this, yes](const std::string& pressed) { ... });
class QelDialog : public QelSingletonSafe<QelDialog> {
public:
    /// The text and the result of every message and exit dialog, ahead of the caller's own handlers.
    static inline Event<const std::string&, const std::string&> Closed;

    Ref<QelDialogUI> Show(const DialogOptions& options);
    Ref<QelExitDialogUI> ShowExitDialog(const ExitDialogOptions& options);
    Ref<QelBuyDialogUI> ShowBuy(const BuyDialogOptions& options);
    Ref<QelPackDialogUI> ShowBuyPack(const PackDialogOptions& options);
};

/// Opens the device's own alert box.
class QelDialogUtility {
public:
    static void ShowDialog(const std::string& title, const std::string& message, const std::string& positiveButtonTxt,
                           const std::string& destructiveButtonTxt, Action positiveButtonCallback,
                           Action destructiveButtonCallback);
};

} // namespace zorbel
