/*
 * Runs the colour-vision carousel, its host and the settings button that opens it. The mode number
 * in the user setting is the shared state, and it doubles as the index of a card. A step slides
 * two cards and stores the new mode only when the entering card lands; the controller then
 * regrades the camera and announces the change, which brings the button's face up to date. The
 * host must have called Show on the screen before a step, since that places the cards.
 */
#include "settings/options/ColorBlindUI.h"

#include "foundation/AnalyticsNames.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/buttons/CustomToggle.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "play/scene/GameSceneController.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "settings/options/ColorBlindController.h"
#include "settings/options/ColorVision.h"
#include "shell/PopupCanvas.h"

namespace zorbel {

COMPONENT(ColorBlindUI);
COMPONENT(ColorBlindUIContent);
COMPONENT(ColorBlindButton);

namespace {

int StoredMode() {
    return QelSetting::Instance()->userSetting.colorBlindMode;
}

std::string ModeName(int mode) {
    return TextStrings::Get(ColorVision::NameRow(mode));
}

// Joins the names of the two confused colours with a hyphen. Modes 0 to 2, and numbers outside the
// modes, have no pair and give an empty text, which clears the line.
std::string InfoLine(int mode) {
    const auto colours = ColorVision::ConfusedColours(mode);
    if (!colours)
        return {};
    return fmt::format("{0}-{1}", TextStrings::Get(colours->first), TextStrings::Get(colours->second));
}

// Call it after storing the mode, because the controller takes the number from the user setting.
// Without a controller the setting changes but the picture does not.
void ApplyMode() {
    if (ColorBlindController::HasInstance())
        ColorBlindController::Instance()->OnColorblindModeChange();
}

} // namespace

// The host

void ColorBlindUI::Show() {
    if (PopupCanvas::HasInstance()) {
        PopupCanvas::Instance()->CloseSettingPopUp();
        PopupCanvas::Instance()->CloseSubSettingPopUp();
    }
    if (!content) {
        // The template is loaded only while no screen exists; later calls show the same one again.
        content = Instantiate(Resources::LoadTemplate<ColorBlindUIContent>(resourceName), Owner());
        content->Owner().name = resourceName;
    }
    content->Show();
}

// The screen

int ColorBlindUIContent::CurrentMode() const {
    const int mode = StoredMode();
    return mode >= 0 && mode < static_cast<int>(toggles.size()) ? mode : 0;
}

void ColorBlindUIContent::Show() {
    if (!QelSetting::HasUserSetting())
        return;
    loadingText->SetActive(false);
    const int current = CurrentMode();
    // The waiting cards all park on the right, whichever side they will enter from, because
    // MoveCard puts a card at its starting point first.
    for (int mode = 0; mode < static_cast<int>(toggles.size()); ++mode)
        Place(mode, mode == current ? showPos : hidePosRight);
    // Remembered for Close, which reports the mode at opening beside the mode at closing.
    prevColorBlindMode = ModeName(StoredMode());
    ShowInfo();
    tweenMe->Show();
}

void ColorBlindUIContent::ChangeEffect(int direction) {
    if (isUpdaingSetting || toggles.empty())
        return;
    // Stays set until FinishStep. The stored mode is still the old one while the cards move, so a
    // second step would start from the card that is leaving.
    isUpdaingSetting = true;
    loadingText->SetActive(true);
    const int count = static_cast<int>(toggles.size());
    // A number that has no card counts as no filter, so that the carousel has a card to step from.
    const int current = CurrentMode();
    // Wraps at both ends. With nine cards, a step of -1 from 0 gives -1 and becomes 8, and a step
    // of 1 from 8 gives 9, which the remainder turns into 0.
    int next = current + direction;
    if (next < 0)
        next = count - 1;
    next %= count;
    const bool forward = direction >= 0;
    const Vec2 enterFrom = forward ? hidePosLeft : hidePosRight;
    MoveCard(current, showPos, forward ? hidePosRight : hidePosLeft);
    // Only the entering card carries the completion, so FinishStep runs once for a step.
    MoveCard(next, enterFrom, showPos, [this, next] { FinishStep(next); });
}

void ColorBlindUIContent::FinishStep(int mode) {
    // Stored first, as both ShowInfo and ApplyMode read the mode back from the setting.
    QelSetting::Instance()->userSetting.colorBlindMode = mode;
    ShowInfo();
    ApplyMode();
    loadingText->SetActive(false);
    isUpdaingSetting = false;
}

void ColorBlindUIContent::OnToggleUpdate() {
    // The position of the first switched-on toggle is the mode: if the third card is on, 2 is
    // stored. With none on, the setting keeps its value.
    const auto chosen =
        std::ranges::find_if(toggles, [](const Ref<CustomToggle>& toggle) { return toggle->toggleState; });
    if (chosen == toggles.end())
        return;
    QelSetting::Instance()->userSetting.colorBlindMode = static_cast<int>(chosen - toggles.begin());
    ApplyMode();
}

void ColorBlindUIContent::Close() {
    if (GameplayController::HasInstance() && GameplayController::Instance()->gamePaused &&
        GameSceneController::HasInstance())
        GameSceneController::Instance()->PauseGame(false);
    // Sent on each close, so an unchanged mode is reported with the same name twice.
    QelGoogleAnalytics::Instance()->SendEventHit(Constants::Analytics::ColorBlind::CATEGORY, prevColorBlindMode,
                                                 ModeName(StoredMode()), QelGoogleAnalytics::NO_VALUE);
    tweenMe->Close();
}

void ColorBlindUIContent::Place(int mode, Vec2 position) const {
    toggles.at(mode)->Owner().Rect()->SetAnchoredPosition(position);
}

void ColorBlindUIContent::MoveCard(int mode, Vec2 from, Vec2 to, std::function<void()> then) {
    const auto card = toggles.at(mode)->Owner().Rect();
    // Set at once, so the card does not wait at its old place for the first update of the tween.
    card->SetAnchoredPosition(from);
    const auto move = Tween::Value(card->Owner(), from, to, moveDuration, [card](Vec2 at) {
                          card->SetAnchoredPosition(at);
                      }).SetEase(Ease::OutQuad);
    if (then)
        move.OnComplete(this, std::move(then));
}

void ColorBlindUIContent::ShowInfo() {
    infoText->Set(InfoLine(StoredMode()));
}

// The button

void ColorBlindButton::OnStart() {
    QelButtonInteractable::OnStart();
    // The label is put together from translated parts, so a change of language has to build it
    // again.
    TextStrings::LanguageChanged.AddOnce(this, &ColorBlindButton::Check);
}

void ColorBlindButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    // The button does not listen while disabled, so it catches up with a mode changed meanwhile.
    Check();
    if (ColorBlindController::HasInstance())
        ColorBlindController::OnColorModeChange.AddOnce(this, &ColorBlindButton::Check);
}

void ColorBlindButton::OnDisable() {
    QelButtonInteractable::OnDisable();
    ColorBlindController::OnColorModeChange.Remove(this, &ColorBlindButton::Check);
}

void ColorBlindButton::Check() {
    const bool on = !QelSetting::HasUserSetting() || StoredMode() != 0;
    labelText->Set(fmt::format("{} {}", TextStrings::Get(TextId::ID_COLOR_BLIND_MODE),
                               TextStrings::Get(on ? TextId::ID_ON : TextId::ID_OFF)));
    btnBg->sprite = on ? colorBlindModeEnabled_Bg : colorBlindModeDisabled_Bg;
    icon->sprite = on ? colorBlindModeEnabled_Icon : colorBlindModeDisabled_Icon;
}

void ColorBlindButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (ColorBlindUI::HasInstance())
        ColorBlindUI::Instance()->Show();
}

} // namespace zorbel
