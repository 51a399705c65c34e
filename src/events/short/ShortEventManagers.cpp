/*
 * Supplies what differs between happy hour and the free booster: when a turn may start, and which
 * intro to open. ShowEventStartPopUp of the shared run calls ShowEventPopUp after setting
 * EventData; a tap on the live event's tag calls it again without starting a new run.
 */
#include "events/short/FreeBoosterEventManager.h"
#include "events/short/HappyHourManager.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/Extensions.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "store/piggy/GoldPiggyBankManager.h"

#include <vector>

// Happy hour and free booster share their shape (`ShortEventRun`): here is only what differs.
namespace zorbel {

COMPONENT(HappyHourManager);
COMPONENT(FreeBoosterEventManager);

bool HappyHourManager::CanShowEventUnlockPopUp() const {
    // The order matters: the piggy bank's instance is asked for its tutorial only once the bank is
    // unlocked.
    return ShortEventSchedular::CanScheduleThisEvent(EVENT) && GoldPiggyBankManager::IsUnlocked() &&
           GoldPiggyBankManager::Instance()->IsTutorialShown();
}

void HappyHourManager::ShowEventPopUp() {
    ShortEventPopups::OpenIntro(PopUpAssetLoader::GetHappyHourIntroPopup());
}

bool FreeBoosterEventManager::CanShowEventUnlockPopUp() const {
    return ShortEventSchedular::CanScheduleThisEvent(EVENT);
}

void FreeBoosterEventManager::ShowEventPopUp() {
    ShortEventPopups::OpenIntro(PopUpAssetLoader::GetFreeBoosterIntroPopup());
}

BoostType FreeBoosterEventManager::GetFreeBooster() const {
    // Magic and Bomb stand twice, so an unlocked Fireball is one entry in five.
    std::vector<BoostType> candidates{BoostType::Magic, BoostType::Bomb, BoostType::Magic, BoostType::Bomb};
    if (Extensions::IsUnlocked(BoostType::Fireball, true))
        candidates.push_back(BoostType::Fireball);
    return QelRandom::pickRandom(candidates);
}

} // namespace zorbel
