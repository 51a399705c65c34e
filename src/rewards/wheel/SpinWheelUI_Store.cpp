/*
 * Runs the store page's wheel tile: it decides on enabling whether the tile is locked, grants the
 * timed free spin, and opens the wheel popup. While unlocked, each update goes through
 * CheckAddSpin, which either grants a spin or refreshes the countdown, and a change in the spin
 * count comes back through Check. Both end in ShowBtn, which picks the face. The popup is created
 * on the first click and kept for later ones.
 */
#include "rewards/wheel/SpinWheelUI_Store.h"

#include "foundation/time/QelEventManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfigManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/IdleMotion.h"
#include "platform/assets/Resources.h"
#include "platform/tween/Tween.h"
#include "rewards/wheel/SpinWheelUI.h"
#include "shell/map/popups/ShowAdPopup.h"

namespace zorbel {

COMPONENT(SpinWheelUI_Store);

namespace {

constexpr float FIRST_OPEN_DELAY = 0.25f;

} // namespace

int SpinWheelUI_Store::UnlockLevel() {
    return static_cast<int>(QelFireConfigManager::Instance()->RewardedWheelLevel());
}

void SpinWheelUI_Store::OnEnable() {
    QelUpdater::OnEnable();
    // The lock is worked out here alone, so a level gained while the tile stays enabled counts
    // from the next enabling. Test mode is never locked.
    isLocked = !AppConfig::TEST && UnlockManager::MaxLevelUnlocked() < UnlockLevel();
    collectBtn->SetActive(!isLocked);
    lockedUI->SetActive(isLocked);
    isBtnActive = !isLocked;
    lockedUITxt->Set(TextStrings::GetFmt(TextId::ID_UNLOCK_AT_LEVEL, UnlockLevel()));
    // Copied now, because for an unlocked tile CheckAddSpin may overwrite lockedUITxt with the
    // countdown.
    if (lockedNote)
        lockedNote->Set(lockedUITxt->Get());
    if (rotatingAnim)
        rotatingAnim->SetEnabled(!isLocked && ItemManager::Spins > 0);
    if (isLocked)
        return;
    CheckAddSpin();
    // Removing first keeps a repeated enabling from subscribing Check twice.
    ItemManager::SpinsChanged.Remove(this, &SpinWheelUI_Store::Check);
    ItemManager::SpinsChanged.Add(this, &SpinWheelUI_Store::Check);
    Check();
}

void SpinWheelUI_Store::OnDisable() {
    QelUpdater::OnDisable();
    ItemManager::SpinsChanged.Remove(this, &SpinWheelUI_Store::Check);
}

void SpinWheelUI_Store::QelUpdate() {
    if (!isLocked && Owner().IsActive())
        CheckAddSpin();
}

void SpinWheelUI_Store::CheckAddSpin() {
    const auto timers = QelEventManager::Instance();
    if (ItemManager::Instance()->CanRewardSpinWheel() && timers->IsReady(SpinWheelUI::MY_EVENT_KEY, true)) {
        // The timer restarts together with the grant; otherwise the next update would find it
        // ready and grant another spin.
        timers->ResetRegisterEventHours(SpinWheelUI::MY_EVENT_KEY, SpinWheelUI::MY_EVENT_HOURS);
        ItemManager::Instance()->AddSpin(1, true);
        ShowBtn(true);
        return;
    }
    ShowBtn(ItemManager::Spins > 0);
    lockedUITxt->Set(QelExtensions::ToQelString(timers->GetTimeRemaining(SpinWheelUI::MY_EVENT_KEY)));
}

void SpinWheelUI_Store::Check() {
    const bool held = ItemManager::Spins >= 1;
    if (rotatingAnim) {
        rotatingAnim->SetEnabled(held);
        // Without a spin the tile is set back upright, not left at the angle where the motion
        // stopped.
        if (!held)
            rotatingAnim->Owner().SetLocalAngle(0);
    }
    ShowBtn(held);
}

void SpinWheelUI_Store::ShowBtn(bool show) {
    // The tile always opens the wheel; its face tells a spin held from one to wait for.
    if (spinFace)
        spinFace->SetActive(show);
    if (waitFace)
        waitFace->SetActive(!show);
    if (isBtnActive == show)
        return;
    isBtnActive = show;
}

void SpinWheelUI_Store::OnBtnClick() {
    float wait = 0;
    if (!spinWheelUI && ShowAdPopup::HasInstance()) {
        const auto made = Instantiate(Resources::LoadTemplate(resourceName), ShowAdPopup::Instance()->PopUpUIParent);
        if (!made)
            return;
        made->name = resourceName;
        // Kept inactive until Show, which follows after 0.25 seconds on the first opening and with
        // no wait later.
        made->SetActive(false);
        spinWheelUI = made->GetComponent<SpinWheelUI>();
        wait = FIRST_OPEN_DELAY;
    }
    const Ref<SpinWheelUI> popup = spinWheelUI;
    // The popup is captured by value and tested again, since it may be gone when the delay ends,
    // or never have been made.
    Tween::Delay(Owner(), wait, [popup] {
        if (popup)
            popup->Show();
    });
}

} // namespace zorbel
