/*
 * Keeps the crown streak in memory and in Prefs, with two flags that tell the map what has
 * changed. CrownRushLevelUP and Reset raise the flags, CanShowCrownRushInfo reads them and
 * PopUpShownForStreakChange lowers them. The flags are not stored, so Init starts with both down.
 */
#include "events/crownrush/CrownRushManager.h"

#include "foundation/QelLog.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/storage/Prefs.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(CrownRushManager);

bool CrownRushManager::IsCrownRushAvailable() {
    return QelFireConfig::ENABLE_ICERUSH();
}

bool CrownRushManager::IsUnlocked() const {
    return IsCrownRushAvailable() && UnlockManager::MaxLevelUnlocked() >= UNLOCK_LEVEL;
}

bool CrownRushManager::IsLive() const {
    // The match is exact: with level 60 the highest open one, a queued level 59 is not live, and
    // GetCurrentCrownLevel then answers -1.
    return IsUnlocked() && UnlockManager::MaxLevelUnlocked() == LevelSelectController::QueuedLevel;
}

int CrownRushManager::GetCurrentCrownLevel() const {
    return IsLive() ? CrownRushCurrentStreak : -1;
}

bool CrownRushManager::IsStreakAvailable() const {
    return IsLive() && CrownRushCurrentStreak > 0;
}

std::vector<BoostType> CrownRushManager::GetBoostForCurrentLevel() const {
    if (!IsLive())
        return {};
    switch (CrownRushCurrentStreak) {
    case 1: return {BoostType::ThunderBubble};
    case 2: return {BoostType::ThunderBubble, BoostType::Bomb_Board};
    case 3: return {BoostType::ThunderBubble, BoostType::Bomb_Board, BoostType::BigBomb_Board};
    default: return {};
    }
}

void CrownRushManager::SetIntroShown(bool shown) {
    IsCrownRushIntroShown = shown;
    Save();
}

bool CrownRushManager::CanShowCrownRushInfo() const {
    return !IsCrownRushIntroShown || (CrownRushCurrentStreak > 0 && IsStreakChanged) || IsStreakReset;
}

void CrownRushManager::PopUpShownForStreakChange() {
    IsStreakChanged = false;
    IsStreakReset = false;
}

void CrownRushManager::CrownRushLevelUP() {
    // Lowered before the cap is tested, so a win at three crowns leaves the streak at 3 and brings
    // no news to the map.
    IsStreakChanged = false;
    if (CrownRushCurrentStreak >= MAX_STREAK)
        return;
    ++CrownRushCurrentStreak;
    Save();
    IsStreakChanged = true;
}

void CrownRushManager::Reset() {
    if (!IsUnlocked())
        return;
    // Copied before the streak is zeroed, because the falling animation picks its trigger by the
    // number of crowns lost.
    OldCrownRushStreak = CrownRushCurrentStreak;
    CrownRushCurrentStreak = 0;
    QelLog::Dbg("Crownrush Resetted!");
    IsStreakReset = true;
}

void CrownRushManager::Init() {
    QelSingleton::Init();
    IsStreakChanged = IsStreakReset = false;
    CrownRushCurrentStreak = Prefs::GetInt(PP_KEY_CURRENT_STREAK, 0);
    IsCrownRushIntroShown = Prefs::GetBool(PP_KEY_INTRO_SHOWN, false);
}

void CrownRushManager::Save() {
    Prefs::SetInt(PP_KEY_CURRENT_STREAK, CrownRushCurrentStreak);
    Prefs::SetBool(PP_KEY_INTRO_SHOWN, IsCrownRushIntroShown);
}

} // namespace zorbel
