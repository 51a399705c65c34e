/*
 * Two controls for one stored choice, whether the player is offered rewarded videos. Both write
 * the setting at the click, then open a question whose answer overwrites it; the button asks only
 * when the click turns the offers off. The setting is shared, so the answer is stored even if the
 * control that asked has been destroyed.
 */
#include "services/ads/offers/RewardVideoToggleBtn.h"

#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "localization/TextStrings.h"
#include "platform/core/Log.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/PopupCanvas.h"

namespace zorbel {

COMPONENT(RewardVideoToggleBtn);
COMPONENT(RewardVideoButton);

namespace {

// With no advert manager the choice is open; with one, only a premium user may choose.
bool MayChoose() {
    return !AdvManager::HasInstance() || AdvManager::Instance()->IsPremiumUser();
}

/// The player's choice, which the question's answer then settles.
bool& Choice() {
    return QelSetting::Instance()->userSetting.rewardedVideo;
}

} // namespace

void RewardVideoToggleBtn::OnStart() {
    CustomToggle::OnStart();
    TextStrings::LanguageChanged.AddOnce(this, &RewardVideoToggleBtn::UpdateText);
}

// Pairs with the AddOnce in OnStart, so that a language change does not call a destroyed toggle.
void RewardVideoToggleBtn::OnDestroy() {
    CustomToggle::OnDestroy();
    TextStrings::LanguageChanged.Remove(this, &RewardVideoToggleBtn::UpdateText);
}

void RewardVideoToggleBtn::UpdateText() {
    if (!onText || !offText)
        return;
    const std::string name = TextStrings::Get(TextId::ID_DISABLE_REWARDED_ADS);
    onText->Set(name + " " + TextStrings::Get(TextId::ID_ON));
    offText->Set(name + " " + TextStrings::Get(TextId::ID_OFF));
}

// The right to choose is read afresh on each call and kept in `isRewardedVideoBtnEnabled`, which
// the click handler relies on.
void RewardVideoToggleBtn::SetToggle(bool enable, bool invokeDelegate) {
    Check();
    isRewardedVideoBtnEnabled = MayChoose();
    UpdateText();
    if (button)
        button->SetInteractable(isRewardedVideoBtnEnabled);
    // Without the right to choose, the switch is forced to its off look whatever `enable` says.
    // The base is skipped, so its own SetToggle never sees the value.
    if (!isRewardedVideoBtnEnabled) {
        if (OffGroup)
            OffGroup->SetActive(true);
        if (OnGroup)
            OnGroup->SetActive(false);
        return;
    }
    CustomToggle::SetToggle(enable, invokeDelegate);
}

void RewardVideoToggleBtn::OnRewardVideoBtnClick() {
    if (!isRewardedVideoBtnEnabled)
        return;
    // Kept from before the flip and passed on as the second argument. With `before` true, the
    // setting reads false while the question is open, and an answer of true restores it.
    const bool before = Choice();
    Choice() = !before;
    PopupCanvas::Instance()->ShowDisableRewardAdsPopUp(
        [self = Ref(this)](bool answer) {
            Choice() = answer;
            if (self)
                self->SetToggle(answer, true);
        },
        before);
}

void RewardVideoButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (!QelSetting::HasUserSetting()) {
        Owner().SetActive(false);
        return;
    }
    // From here on Choice() is the new value, which the branches below test.
    Choice() = !Choice();
    Log::Info("Updated Rewarded Setting : {}", Choice() ? "True" : "False");
    CheckVisibility(Choice());
    if (!Choice()) {
        PopupCanvas::Instance()->ShowDisableRewardAdsPopUp(
            [self = Ref(this)](bool answer) {
                Choice() = answer;
                if (self && self->activeObj)
                    self->activeObj->SetActive(answer);
                if (self && self->inActiveObj)
                    self->inActiveObj->SetActive(!answer);
            },
            true);
        return;
    }
    Log::Info("User has again turned on the rewarded video");
    // Only turning the offers on is reported here, with the value 1.
    if (QelGoogleAnalytics::HasInstance())
        QelGoogleAnalytics::Client()->SendEventHit("SettingToggle", "RewardedVideo", "1", 1);
}

// `on` picks which of the two pictures shows, but only if the button itself is shown; a hidden
// button leaves both as they were.
void RewardVideoButton::CheckVisibility(bool on) {
    const bool shown = Choice() && MayChoose();
    Owner().SetActive(shown);
    if (!shown)
        return;
    if (activeObj)
        activeObj->SetActive(on);
    if (inActiveObj)
        inActiveObj->SetActive(!on);
}

} // namespace zorbel
