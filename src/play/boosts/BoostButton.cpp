/*
 * Keeps a boost's button in step with the stock, the lock and the selection, and forwards its
 * presses. `OnEnable` subscribes to `BoostChanged` and draws the first state; after that
 * `RefreshMe` redraws on each change until `OnDisable` unsubscribes. A press passes the lock check
 * first and then goes to `BoostDialogUI`, which decides what the boost does. The tutorial variant
 * forwards presses too but draws nothing.
 */
#include "play/boosts/BoostButton.h"

#include "events/short/PowerUpRushManager.h"
#include "foundation/Constants.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/QelToast.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/Extensions.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "play/boosts/BoostDialogUI.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(BoostButton);
COMPONENT(TutorialBoostButton);

namespace {

constexpr float LOCKED_TOAST_SECONDS = 1.5f;

void ShowPart(const Ref<SceneObject>& part, bool shown) {
    if (part)
        part->SetActive(shown);
}

bool IsInRush(BoostType boost) {
    // The boost must match the rush that is live: a bomb rush marks only the `Bomb` button, and
    // `Snake` goes with the freeze rush.
    const auto rush = PowerUpRushManager::Instance();
    return rush->IsEventLive() && ((boost == BoostType::Bomb && rush->IsBombRushLive()) ||
                                   (boost == BoostType::Fireball && rush->IsFireballRushLive()) ||
                                   (boost == BoostType::Snake && rush->IsFreezeRushLive()));
}

} // namespace

bool BoostButton::IsUnlocked() const {
    return UnlockManager::IsUnlocked(myBoost) && !forcedLockBoost;
}

void BoostButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    if (Extensions::IsPreLevelBoost(myBoost)) {
        if (Constants::Levels::IsMap() && BoostManager::Instance()->IsFreeBoost(myBoost))
            SetInteractable(false);
        // On the level that introduces the boost, the tutorial does the pressing.
        if (const auto myImg = GetComponent<Image>())
            myImg->hitTarget = UnlockManager::ToUnlockBoost(LevelSelectController::QueuedLevel, true) != myBoost;
    }
    // The subscription must be paired with the removal in `OnDisable`, since the button can be
    // enabled many times.
    BoostManager::BoostChanged.AddOnce(this, &BoostButton::RefreshMe);
    RefreshMe();
    RefreshRushMarker();
}

void BoostButton::OnDisable() {
    QelButtonInteractable::OnDisable();
    BoostManager::BoostChanged.Remove(this, &BoostButton::RefreshMe);
}

void BoostButton::RefreshMe() {
    const bool unlocked = IsUnlocked();
    ShowPart(unlockInfo, !unlocked);
    // With `autoSetBoostSprite` off, an unlocked button never calls `ShowLock`, so its icon, first
    // child and base stay as they are.
    if (!unlocked || autoSetBoostSprite)
        ShowLock(!unlocked);
    // This class only hides `infiniteImg`; unlocking does not bring it back.
    if (!unlocked)
        ShowPart(infiniteImg, false);
    ShowStock(unlocked);
    ShowPart(forcedSelectedObj, BoostManager::Instance()->IsFreeBoost(myBoost));
}

void BoostButton::ShowLock(bool locked) {
    if (const auto myImg = GetComponent<Image>())
        myImg->SetEnabled(!locked);
    ShowPart(Owner().Child(0), locked);
    if (!useShaderForLockUI) {
        if (boostBg)
            boostBg->sprite = locked ? disabledBoostBg : enabledBoostBg;
    } else if (const auto base = Owner().Parent()->GetComponent<Image>()) {
        base->material = locked ? matLocked : matUnlocked;
    }
}

void BoostButton::ShowStock(bool unlocked) {
    const auto boosts = BoostManager::Instance();
    const int held = boosts->GetBoostCount(myBoost);
    const bool selected =
        unlocked && selectedObj && Extensions::IsPreLevelBoost(myBoost) && boosts->IsPreLevelBoostActivated(myBoost);
    // A button with a `selectedObj` shows its counter whenever it is unselected, even at zero,
    // where `addObj` appears as well. Without one, the counter needs a stock of at least 1.
    ShowPart(counterObj, unlocked && (selectedObj ? !selected : held >= 1));
    ShowPart(addObj, unlocked && held < 1);
    ShowPart(selectedObj, selected);
    if (counterText) {
        counterText->Set(QelStringLib::getNumberString(held, /*useK=*/true));
        counterText->Owner().SetActive(unlocked);
    }
    // An unlocked button without a `selectedObj` leaves `greenBG` untouched; a locked one turns it
    // off, because `selected` is then false.
    if (greenBG && (selectedObj || !unlocked))
        greenBG->SetEnabled(selected);
}

void BoostButton::RefreshRushMarker() {
    if (powerUpRushPfx)
        powerUpRushPfx->SetActive(Constants::Levels::IsGame() && IsInRush(myBoost));
}

void BoostButton::MarkBoostActive() {
    SetInteractable(false);
    RefreshMe();
}

void BoostButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (!IsUnlocked()) {
        ToastLocked();
        return;
    }
    if (!BoostDialogUI::HasInstance())
        return;
    if (Extensions::IsGameplayBoost(myBoost)) {
        // While the level cannot load a boost ball, the press is dropped without a message and the
        // dialog is not told.
        if (const auto level = BoostDialogUI::controller(); level && level->CanLoadBoostBubble())
            BoostDialogUI::Instance()->BoostButtonPressed(myBoost, Owner());
        RefreshRushMarker();
    } else if (Extensions::IsPreLevelBoost(myBoost)) {
        BoostDialogUI::Instance()->BoostButtonPressed(myBoost, Owner());
        // An endless-mode boost works once in a run.
        forcedLockBoost = Constants::Levels::IsGame() && Extensions::IsNeverlandBoost(myBoost);
        RefreshMe();
    }
}

void BoostButton::ToastLocked() {
    // `toastShown` is never reset, so each button explains its lock once. A press made while
    // another toast is visible does not use up that one time.
    if (toastShown || QelToast::Instance()->IsVisible() || Extensions::IsNeverlandBoost(myBoost))
        return;
    QelToast::Instance()->ShowQel(TextStrings::Get(TextId::ID_PLAY_MORE), LOCKED_TOAST_SECONDS);
    toastShown = true;
}

void TutorialBoostButton::OnClick() {
    QelButtonInteractable::OnClick();
    // This asks `UnlockManager` directly, so a `forcedLockBoost` on the boost's own button has no
    // effect here.
    if (UnlockManager::IsUnlocked(myBoost) && BoostDialogUI::HasInstance())
        BoostDialogUI::Instance()->BoostButtonPressed(myBoost, Owner());
}

} // namespace zorbel
