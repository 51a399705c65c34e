#pragma once

#include "foundation/ui/dialogs/QelDialogView.h"

#include <vector>

namespace zorbel {

class DisableQelEscape;
class Image;
class OverlayButtonController;
class QelDialogButton;
class QelDialogUI;
class QelText;
class Skeleton;

/// What a message dialog shows.
struct DialogOptions {
    std::string text = {};
    std::string title = {};
    /// One button for each that is not empty.
    std::vector<std::string> buttonsText = {};
    /// Without a close button, the back key does nothing either.
    bool showClose = true;
    /// None keeps the template's.
    Sprite icon = {};
    TweenMe::ShowEffect showEffect = TweenMe::ShowEffect::Scale0to1;
    QelPivot pivot = QelPivot::None;
    /// Not used: the host of this dialog always does the same.
    std::string hostAnimName = {};
    /// Whether the frost overlay comes under it.
    bool showSnowFlake = true;
    /// Called with the view before the opening call returns.
    std::function<void(Ref<QelDialogUI>)> dialogUIAct = {};
};

/// The message dialog: a title, an icon, a text and any number of buttons.
class QelDialogUI : public QelDialogView {
public:
    Ref<QelDialogButton> buttonPrefab;
    /// For the buttons after the first, so that only one is green.
    MaybeRef<QelDialogButton> otherButtonPrefab;
    Ref<QelText> titleTxt;
    Ref<QelText> descriptionTxt;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> buttonParent;
    Ref<Image> icon;
    MaybeRef<OverlayButtonController> overlayBtnCtrl;
    Ref<DisableQelEscape> disableEscape;
    MaybeRef<Skeleton> hostSkeleton;
    FIELDS(buttonPrefab, otherButtonPrefab, titleTxt, descriptionTxt, closeButton, buttonParent, icon, overlayBtnCtrl,
           disableEscape, hostSkeleton)

    void Initialize(const DialogOptions& options);
    /// Points at something behind the dialog and lets only that be tapped.
    void ShowOverlayButton(Ref<SceneObject> position, Action onClick, bool reverse = false);

private:
    void OnResult(const std::string& text) override;
    void AddButton(const std::string& text, bool isFirst);
};

} // namespace zorbel
