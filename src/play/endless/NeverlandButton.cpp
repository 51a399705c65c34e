/*
 * Draws the endless mode's ticket on the map's tab and decides what a tap opens. OnStart settles
 * once whether the mode is locked. After that Initialize reads the ticket state from
 * NeverlandManager, and the half-second tick calls it again when a ticket turns up. A tap leads
 * either to the locked notice or to the pre-roll panel, which is made on first use, kept in
 * `preRoll` and given a reference back to this tab.
 */
#include "play/endless/NeverlandButton.h"

#include "foundation/loop/QelUpdateManager.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Image.h"
#include "play/endless/NeverlandLockedUI.h"
#include "play/endless/NeverlandManager.h"
#include "play/endless/NeverlandPreRollUI.h"
#include "presentation/effects/flights/MoveMeManipulated.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(NeverlandButton);

namespace {

constexpr float TICK_SECONDS = 0.5f;
constexpr double REFILL_HOURS = AppConfig::NEVERLAND_LIFE_TIMER_SEC / 3600.0;

} // namespace

float NeverlandButton::TicketFill(double hoursLeft) {
    // Quarters must be exceeded, not just reached: with 40% of the wait left, progress is 0.6 and
    // 0.5 is drawn, while exactly 0.75 still draws 0.5. A full ticket never comes from here, only
    // from Initialize when one is held.
    const double progress = (REFILL_HOURS - hoursLeft) / REFILL_HOURS;
    for (const float quarter : {0.75f, 0.5f, 0.25f})
        if (progress > quarter)
            return quarter;
    return 0;
}

void NeverlandButton::OnEnable() {
    PanelButton::OnEnable();
    updaterIndex = QelUpdateManager::Register(this, TICK_SECONDS, true);
}

void NeverlandButton::OnStart() {
    PanelButton::OnStart();
    const bool reached = AppConfig::TEST || UnlockManager::MaxLevelUnlocked() >= UnlockManager::NEVERLAND_LEVEL;
    // Until this runs, `isLocked` keeps its initial true, which stops the tick from drawing
    // anything.
    isLocked = !reached || !GlobalData::IsNeverlandActive();
    if (isLocked)
        ticketAnimation->SetEnabled(false);
    else
        Initialize();
}

void NeverlandButton::OnDisable() {
    PanelButton::OnDisable();
    updaterIndex = QelUpdateManager::DeRegister(updaterIndex);
}

void NeverlandButton::Initialize() {
    const auto endless = NeverlandManager::Instance();
    isUnlocked = endless->IsAvailable();
    ticketAnimation->SetEnabled(isUnlocked);
    ticketImage->fillAmount = isUnlocked ? 1 : TicketFill(endless->GetRemainingTime().TotalHours());
}

void NeverlandButton::QelUpdate() {
    // Initialize sets `isUnlocked`, so the redraw happens once per ticket and not on every tick.
    if (!isLocked && !isUnlocked && NeverlandManager::Instance()->IsAvailable())
        Initialize();
}

void NeverlandButton::FireClick(bool forced) {
    // An unset IsTapAllowed counts as allowed. `forced` skips this check but not the lock below.
    if (!IsTapAllowed.value_or(true) && !forced)
        return;
    if (isLocked) {
        lockedUI->Show();
        return;
    }
    lockedUI->Hide();
    LevelSelectController::NeedShowPlayDialog = false;
    QelGoogleAnalytics::Instance()->SendEventHit("Button", "MapButtonClicked", "MapNeverland");
    neverlandPreRollUI()->Show();
}

void NeverlandButton::HideNeverlandUI() {
    if (isLocked)
        lockedUI->Hide();
    else if (preRoll)
        preRoll->ButtonEvent_Close();
    // Dropping the reference makes the next opening build a new panel.
    preRoll = nullptr;
}

Ref<NeverlandPreRollUI> NeverlandButton::neverlandPreRollUI() {
    if (!preRoll) {
        preRoll = Instantiate(Resources::LoadTemplate<NeverlandPreRollUI>(resourceName), preRollParent);
        preRoll->Owner().name = resourceName;
        // NeverlandPreRollUI::Show returns at once on an active panel, so it has to start out
        // inactive for its opening steps to run.
        preRoll->Owner().SetActive(false);
        preRoll->tab = this;
    }
    return preRoll;
}

void NeverlandButton::FlyTicketToDestination(Ref<SceneObject> destination, Action callback) {
    ticketAnimation->SetEnabled(false);
    wings->SetActive(true);
    // The ticket belongs to the tab, so it must outlive its flight.
    ticketMover->destroyOnReach = false;
    ticketMover->destination = destination;
    ticketMover->Show(std::move(callback));
}

void NeverlandButton::UpdateTicketLayer(bool enable, int /*sortingOrder*/) {
    if (enable)
        Initialize();
}

} // namespace zorbel
