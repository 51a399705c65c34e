/*
 * Turns ranks already won into achievements, once each time the component starts. Each check reads
 * one rank, ForRank maps it to an achievement or to null, and Unlock drops the null, so the checks
 * need no rank test of their own.
 */
#include "accounts/gameservices/TrackAchievements.h"

#include "accounts/gameservices/GameServiceManager.h"
#include "accounts/gameservices/LoginManager.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "platform/storage/Prefs.h"
#include "play/endless/NScoreManager.h"
#include "village/tourney/NewTourneyManager.h"

namespace zorbel {

COMPONENT(TrackAchievements);

namespace {

using Ids = GameServiceManager::AchievementIds;

/// The achievement of the first, second or third place; none for any other.
const char* ForRank(long long rank, const char* first, const char* second, const char* third) {
    switch (rank) {
    case 1: return first;
    case 2: return second;
    case 3: return third;
    default: return nullptr;
    }
}

// Does nothing while the player is not connected. The ranks are read afresh at the next start, so
// the unlock is tried again then.
void Unlock(const char* id) {
    if (id && LoginManager::IsConnected() && QelGameServiceManager::HasInstance())
        GameServiceManager::UnlockIfNotDone(id);
}

} // namespace

void TrackAchievements::OnStart() {
    CheckTourney();
    CheckEndlessKeys();
    CheckEndlessTime();
}

void TrackAchievements::CheckTourney() {
    // Without tourney data there is no rank to ask for.
    if (!NewTourneyManager::HasInstance() || !NewTourneyManager::Instance()->TourneyEventData)
        return;
    Unlock(ForRank(NewTourneyManager::Instance()->CurrentRank(), Ids::ROADTOGLORY, Ids::SILVERLINE, Ids::BRONZECROWN));
}

void TrackAchievements::CheckEndlessKeys() {
    // A rank of 0 gives no achievement, and a rank of 2 gives KEYCOLLECTOR.
    Unlock(ForRank(Prefs::GetLong(NScoreManager::HIGH_KEY_COUNT_PP_RANK, 0), Ids::KEYMASTER, Ids::KEYCOLLECTOR,
                   Ids::KEYSIGNATURE));
}

void TrackAchievements::CheckEndlessTime() {
    Unlock(ForRank(Prefs::GetLong(NScoreManager::HIGH_TIME_PP_RANK, 0), Ids::TIMETRAVLLER, Ids::TIMETRACKER,
                   Ids::JUSTINTIME));
}

} // namespace zorbel
