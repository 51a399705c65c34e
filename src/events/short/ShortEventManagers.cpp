#include "events/schedule/ShortEventSchedular.h"
#include "events/short/FreeBoosterEventManager.h"
#include "events/short/HappyHourManager.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/Extensions.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "store/piggy/GoldPiggyBankManager.h"

#include <vector>

// Happy hour and free booster share their shape: a run record under one key, started together with its intro.
namespace zorbel {

COMPONENT(HappyHourManager);
COMPONENT(FreeBoosterEventManager);

namespace {

using ShortEvents = ShortEventSchedular::ShortEvents;

constexpr double HAPPY_HOUR_RATING_MINUTES = 10, FREE_BOOSTER_RATING_MINUTES = 7.5;

} // namespace

void HappyHourManager::Init() {
    QelSingleton::Init();
    EventData = QelJsonConvert::DeserializePlayerPrefs<std::optional<HappyHourEvent>>(PP_EVENT_DATA_KEY);
}

void HappyHourManager::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_EVENT_DATA_KEY, EventData);
}

bool HappyHourManager::CanShowEventUnlockPopUp() const {
    return ShortEventSchedular::CanScheduleThisEvent(ShortEvents::HappyHour) && GoldPiggyBankManager::IsUnlocked() &&
           GoldPiggyBankManager::Instance()->IsTutorialShown();
}

void HappyHourManager::ShowEventStartPopUp() {
    EventData = HappyHourEvent::Lasting(EVENT_TIME_IN_MINUTES);
    ShowEventPopUp();
    ShortEventSchedular::ScheduleEvent(ShortEvents::HappyHour, EVENT_TIME_IN_MINUTES);
    // Stored with the rest it has booked, so that a restart finds the event running.
    Save();
}

void HappyHourManager::ShowEventPopUp() {
    ShortEventPopups::OpenIntro(PopUpAssetLoader::GetHappyHourIntroPopup());
}

bool HappyHourManager::CanRate() const {
    return GetTimeRemaining().TotalMinutes() < HAPPY_HOUR_RATING_MINUTES;
}

void HappyHourManager::FinishEvent() {
    EventData.reset();
    Save();
}

void FreeBoosterEventManager::Init() {
    QelSingleton::Init();
    EventData = QelJsonConvert::DeserializePlayerPrefs<std::optional<FreeBoosterEvent>>(PP_EVENT_DATA_KEY);
}

void FreeBoosterEventManager::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_EVENT_DATA_KEY, EventData);
}

bool FreeBoosterEventManager::CanShowEventUnlockPopUp() const {
    return ShortEventSchedular::CanScheduleThisEvent(ShortEvents::FreeBooster);
}

void FreeBoosterEventManager::ShowEventStartPopUp() {
    EventData = FreeBoosterEvent::Lasting(EVENT_TIME_IN_MINUTES);
    ShowEventPopUp();
    ShortEventSchedular::ScheduleEvent(ShortEvents::FreeBooster, EVENT_TIME_IN_MINUTES);
    // Stored with the rest it has booked, so that a restart finds the event running.
    Save();
}

void FreeBoosterEventManager::ShowEventPopUp() {
    ShortEventPopups::OpenIntro(PopUpAssetLoader::GetFreeBoosterIntroPopup());
}

bool FreeBoosterEventManager::CanRate() const {
    return GetTimeRemaining().TotalMinutes() < FREE_BOOSTER_RATING_MINUTES;
}

void FreeBoosterEventManager::FinishEvent() {
    EventData.reset();
    Save();
}

BoostType FreeBoosterEventManager::GetFreeBooster() const {
    std::vector<BoostType> candidates{BoostType::Magic, BoostType::Bomb, BoostType::Magic, BoostType::Bomb};
    if (Extensions::IsUnlocked(BoostType::Fireball, true))
        candidates.push_back(BoostType::Fireball);
    return QelRandom::pickRandom(candidates);
}

} // namespace zorbel
