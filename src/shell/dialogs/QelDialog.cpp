/*
 * Opens dialogs by one path: a template comes from the asset loader, is copied under this object,
 * filled from the options and handed to the caller's hook before the method returns. Message and
 * exit dialogs also pass their result on to the static Closed event, while buy and pack dialogs
 * report through their own view alone. A missing template ends the path early with a null view.
 * The device's alert box takes none of these steps and goes straight to the platform.
 */
#include "shell/dialogs/QelDialog.h"

#include "foundation/QelLog.h"
#include "platform/services/NativeAlert.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "store/packs/QelPackDialogUI.h"

namespace zorbel {

COMPONENT(QelDialog);

namespace {

// Copies the view under the parent and switches the copy on. A model that is null and a model
// without the wanted component are treated alike: the error is logged with the kind of dialog, and
// the caller gets null.
template <class View>
Ref<View> MakeView(Ref<SceneObject> model, SceneObject& parent, std::string_view kind) {
    const auto view = model ? model->GetComponent<View>() : nullptr;
    if (!view) {
        QelLog::Error("QelDialog: the template of the {} dialog is missing", kind);
        return nullptr;
    }
    const auto copy = Instantiate(view, parent);
    copy->Owner().SetActive(true);
    return copy;
}

// The text is captured by value, because the options belong to the caller and may be gone when a
// button is pressed. Call this before HandOver, so that the shared event is raised ahead of
// handlers that the caller's hook adds.
void ForwardResult(QelDialogView& view, const std::string& text) {
    view.Closed.Add(&view, [text](const std::string& pressed) { QelDialog::Closed.Raise(text, pressed); });
}

// The hook is optional, and calling an empty std::function would throw, so it is tested first.
template <class View>
Ref<View> HandOver(Ref<View> view, const std::function<void(Ref<View>)>& dialogUIAct) {
    if (dialogUIAct)
        dialogUIAct(view);
    return view;
}

} // namespace

Ref<QelDialogUI> QelDialog::Show(const DialogOptions& options) {
    const auto view = MakeView<QelDialogUI>(PopUpAssetLoader::GetDialogUIPopUp(), Owner(), "message");
    if (!view)
        return nullptr;
    view->Initialize(options);
    ForwardResult(*view, options.text);
    return HandOver(view, options.dialogUIAct);
}

Ref<QelExitDialogUI> QelDialog::ShowExitDialog(const ExitDialogOptions& options) {
    const auto view = MakeView<QelExitDialogUI>(PopUpAssetLoader::GetExitDialogPopUp(), Owner(), "exit");
    if (!view)
        return nullptr;
    view->Initialize(options);
    ForwardResult(*view, options.text);
    return HandOver(view, options.dialogUIAct);
}

// The result is not forwarded to QelDialog::Closed, so a caller that wants to know of the purchase
// must listen to the returned view.
Ref<QelBuyDialogUI> QelDialog::ShowBuy(const BuyDialogOptions& options) {
    const auto view = MakeView<QelBuyDialogUI>(PopUpAssetLoader::GetBuyDialogUIPopUp(), Owner(), "buy");
    if (!view)
        return nullptr;
    view->Initialize(options);
    return HandOver(view, options.dialogUIAct);
}

Ref<QelPackDialogUI> QelDialog::ShowBuyPack(const PackDialogOptions& options) {
    const auto view =
        MakeView<QelPackDialogUI>(PopUpAssetLoader::GetWelcomePackPopup("QelDialogPackUIPopUp"), Owner(), "pack");
    if (!view)
        return nullptr;
    view->InitializeBoost(options.theme, options.icon, options.title, options.text, options.toReward,
                          options.buttonsText, options.pivot);
    return HandOver(view, options.dialogUIAct);
}

void QelDialogUtility::ShowDialog(const std::string& title, const std::string& message,
                                  const std::string& positiveButtonTxt, const std::string& destructiveButtonTxt,
                                  Action positiveButtonCallback, Action destructiveButtonCallback) {
    NativeAlert::Show({title, message, positiveButtonTxt, destructiveButtonTxt, std::move(positiveButtonCallback),
                       std::move(destructiveButtonCallback)});
}

} // namespace zorbel
