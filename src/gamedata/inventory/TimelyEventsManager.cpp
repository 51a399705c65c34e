/*
 * Keeps a small table of timed bonuses in memory and stores the due time of those that have a key.
 * The table is built by the first call that needs it, and every lookup goes through
 * `BonusEventInfo`. `ResetTime` moves a due time on from the present and writes it as text under
 * the key from which `Initilize` reads it.
 */
#include "gamedata/inventory/TimelyEventsManager.h"

#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/time/UnbiasedTime.h"
#include "platform/storage/Prefs.h"

namespace zorbel {

std::vector<TimelyEventsManager::BonusEventState> TimelyEventsManager::bonusEventInfo;

std::vector<TimelyEventsManager::BonusEventState>& TimelyEventsManager::BonusEventInfo() {
    if (bonusEventInfo.empty())
        Initilize();
    return bonusEventInfo;
}

void TimelyEventsManager::Initilize() {
    const DateTime now = UnbiasedTime::Now();
    const DateTime nextLife = QelPlayerPrefs::GetDateText(PlayerPrefsKeys::LIFE_KEY, now);
    // The entries must stand in the order of `BonusEvents`, because its numbers serve as indexes
    // here.
    bonusEventInfo = {{BonusEvents::None, 0, now, "", 0},
                      {BonusEvents::Life, 1, nextLife, PlayerPrefsKeys::LIFE_KEY, RefreshTime::LIFE_TIME}};
}

DateTime TimelyEventsManager::GetNextFireTime(BonusEvents event) {
    return BonusEventInfo().at(static_cast<int>(event)).nextTime;
}

bool TimelyEventsManager::CheckVisibility(BonusEvents event) {
    const DateTime next = GetNextFireTime(event);
    return event == BonusEvents::None || next <= UnbiasedTime::Now();
}

void TimelyEventsManager::ResetTime(BonusEvents event) {
    ResetTime(static_cast<int>(event));
}

void TimelyEventsManager::ResetTime(int index) {
    BonusEventState& state = BonusEventInfo().at(index);
    state.nextTime = UnbiasedTime::Now().AddSeconds(state.refreshDelayInSeconds);
    if (!state.key.empty())
        Prefs::SetString(state.key, state.nextTime.ToString("o"));
}

} // namespace zorbel
