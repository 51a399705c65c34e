#pragma once

#include "foundation/ui/dialogs/QelDialogView.h"
#include "platform/tween/Tween.h"

namespace zorbel {

class DisableQelEscape;
class Image;
class LayoutElement;
class QelDialogButton;
class QelExitDialogUI;
class QelText;

/// What an exit dialog shows.
struct ExitDialogOptions {
    std::string text = {};
    std::string title = {};
    std::string button1Text = {};
    std::string button2Text = {};
    bool showClose = true;
    /// None keeps the template's.
    Sprite icon = {};
    TweenMe::ShowEffect showEffect = TweenMe::ShowEffect::Scale0to1;
    QelPivot pivot = QelPivot::None;
    /// Not used.
    bool showHeaderHost = false;
    /// The layout for leaving the game itself.
    bool isGameQuitPanel = false;
    /// Counts `duration` seconds down after the text, and then reports `pressedButtonText`.
    bool autoClose = false;
    float duration = 0;
    std::string pressedButtonText = {};
    /// Adds a strip that tells what leaving costs: the wager, the love tale's progress or the crown.
    bool showCrownRushWarning = false;
    /// Called with the view before the opening call returns.
    std::function<void(Ref<QelExitDialogUI>)> dialogUIAct = {};
    /// The close button answers only to the back key.
    bool hiddenCloseBtn = false;
    bool showIconShadow = true;
};

/// The two-button question before leaving the game, a level or a screen. It closes itself when the scene changes.
class QelExitDialogUI : public QelDialogView {
public:
    static constexpr const char* SCENE_CHANGED = "Scene changed, hence closing popup";

    Ref<QelText> descriptionTxt;
    Ref<QelText> titleTxt;
    Ref<Image> icon;
    Ref<DisableQelEscape> disableEscape;
    Ref<SceneObject> firstPinInfo;
    Ref<QelDialogButton> button2;
    Ref<QelDialogButton> button1;
    Ref<SceneObject> heartObject;
    Ref<SceneObject> panelHost;
    Ref<SceneObject> btnClose;
    Ref<LayoutElement> layoutElement;
    MaybeRef<QelText> warningText;
    MaybeRef<SceneObject> CrownRushWarning;
    MaybeRef<SceneObject> crownRushIcon;
    MaybeRef<SceneObject> wagerIcon;
    MaybeRef<SceneObject> tikiHuntIcon;
    Ref<SceneObject> IconShadow;
    FIELDS(descriptionTxt, titleTxt, icon, disableEscape, firstPinInfo, button2, button1, heartObject, panelHost,
           btnClose, layoutElement, warningText, CrownRushWarning, crownRushIcon, wagerIcon, tikiHuntIcon, IconShadow)

    void Initialize(const ExitDialogOptions& options);
    void CloseExitDialog(Ref<Scene>) { ButtonClicked(SCENE_CHANGED); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnResult(const std::string& text) override;
    void UseLayout(bool isGameQuitPanel);
    void StartCountdown(const ExitDialogOptions& options);
    void ShowWarning();

    TweenHandle countdown;
};

} // namespace zorbel
