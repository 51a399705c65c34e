/*
 * Draws three parts of the village screen from RaidManager's state: the gem count, the raid fuel
 * with its refill timer, and the build progress with the village name. The widgets subscribe in
 * OnStart and unsubscribe in OnDestroy, and their handlers read the current values again, except
 * for a changed name, which arrives as an argument. The fuel widget also writes state: its
 * half-second tick turns finished timer events into fuel while the tank is empty.
 */
#include "village/home/VillageHud.h"

#include "foundation/QelSetting.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "village/raid/RaidController.h"
#include "village/raid/RaidManager.h"

namespace zorbel {

COMPONENT(RaidGemUI);
COMPONENT(RaidFuelUI);
COMPONENT(VillageProgressUI);

namespace {

constexpr float REFRESH_AGAIN = 0.5f;

} // namespace

// The gems

void RaidGemUI::OnStart() {
    RaidManager::OnPlayerVillageUpdate.AddOnce(this, &RaidGemUI::Refresh);
    Refresh();
    Tween::Delay(Owner(), REFRESH_AGAIN, [this] { Refresh(); });
}

void RaidGemUI::OnDestroy() {
    RaidManager::OnPlayerVillageUpdate.Remove(this, &RaidGemUI::Refresh);
}

void RaidGemUI::Refresh() {
    txt->Set(std::to_string(RaidManager::GetPlayerVillage().gem));
}

// The fuel

void RaidFuelUI::OnCreate() {
    SetUpdateConfig(TICK_SECONDS, true);
}

void RaidFuelUI::OnStart() {
    ShowFuel();
    // With autoSet off, the count drawn above stays until SetFuel is called from outside.
    if (autoSet)
        RaidManager::OnRaidFuelChange.AddOnce(this, &RaidFuelUI::ShowFuel);
}

void RaidFuelUI::OnDestroy() {
    RaidManager::OnRaidFuelChange.Remove(this, &RaidFuelUI::ShowFuel);
}

void RaidFuelUI::ShowFuel() {
    SetFuel(RaidManager::RaidFuel());
}

void RaidFuelUI::SetFuel(int count) {
    fuelTxt->Set(std::to_string(count));
    const auto index = static_cast<std::size_t>(std::max(count, 0));
    progressFillImg->fillAmount = count >= 1 ? 1 : index < meterValues.size() ? meterValues[index] : 0;
    isFull = false;
    // Fullness comes from RaidManager and not from count, so a caller that passes its own number
    // still gets the label of the stored fuel.
    if (RaidManager::IsFuelFull()) {
        if (timerText)
            timerText->Set("");
        isFull = true;
    }
    if (fullLabel)
        fullLabel->SetActive(isFull);
}

void RaidFuelUI::QelUpdate() {
    // The tank refills by itself only while it is empty, so that the timer is the one of the last fuel spent.
    if (RaidManager::RaidFuel() == 0)
        AddFuelFromTimer();
}

void RaidFuelUI::AddFuelFromTimer() {
    const auto timers = QelEventManager::Instance();
    const int ready = timers->GetReadyCount(RaidManager::EVENT_FUEL_TIMER);
    // Capped by the room left: with room for 2 and 5 events ready, 2 fuel are asked for.
    if (ready > 0)
        RaidManager::AddFuel(std::min(RaidManager::MAX_FUEL_COUNT - RaidManager::RaidFuel(), ready),
                             ReasonLabel::FuelTimer, true);
    if (!timerText)
        return;
    if (RaidManager::IsFuelFull()) {
        timerText->Set("");
        return;
    }
    // Registered before the remaining time is read, so that the line below asks about an existing
    // event.
    if (!timers->IsEventRegistered(RaidManager::EVENT_FUEL_TIMER))
        timers->RegisterEvent(RaidManager::EVENT_FUEL_TIMER, RaidManager::FUEL_TIMER_SEC, RaidManager::FUEL_TIMER_SEC);
    timerText->Set(QelExtensions::ToQelString(timers->GetTimeRemaining(RaidManager::EVENT_FUEL_TIMER)));
}

void RaidFuelUI::ShowBuyRaidFuelUI() {
    if (RaidController::HasInstance())
        RaidController::Instance()->ShowFuelBuyInfo();
}

// The progress

void VillageProgressUI::OnStart() {
    RaidManager::OnPlayerVillageUpdate.AddOnce(this, &VillageProgressUI::Refresh);
    QelSetting::OnAvtaarNameUpdate.AddOnce(this, &VillageProgressUI::OnName);
    // Nothing is drawn at once here, unlike in RaidGemUI: the level appears after half a second,
    // or sooner if a village update comes first.
    Tween::Delay(Owner(), REFRESH_AGAIN, [this] { Refresh(); });
}

void VillageProgressUI::OnDestroy() {
    RaidManager::OnPlayerVillageUpdate.Remove(this, &VillageProgressUI::Refresh);
    QelSetting::OnAvtaarNameUpdate.Remove(this, &VillageProgressUI::OnName);
}

void VillageProgressUI::Refresh() {
    const int level = RaidManager::GetPlayerVillage().VillageLevel();
    comingSoonObj->SetActive(level > 15);
    activeVillageObj->SetActive(level < 16);
    // Below the last stage an empty Sprite takes the place of the override, so a finished picture
    // does not stay on.
    villageImg->overrideSprite = level >= RaidManager::MAX_VILLAGE_STAGE ? Sprite::Find(newVillageSprite) : Sprite();
    progressValue->Set(fmt::format("{}/{}", level, RaidManager::MAX_VILLAGE_STAGE));
    // BarFor gives a sixteenth per level, so level 8 puts the bar at 0.5 and level 16 at 1.
    progressbar->SetCurValue(BarFor(level));
    if (playerNameTxt)
        playerNameTxt->Set(RaidManager::VillageOf(QelSetting::Instance()->userSetting.GetAvtaarName()));
}

void VillageProgressUI::OnName(const std::string& name) {
    if (playerNameTxt)
        playerNameTxt->Set(RaidManager::VillageOf(name));
}

} // namespace zorbel
