/*
 * Counts down to the next play gift on the scaled game clock. Reset picks the interval by
 * sessionHitIndex and saves at once. Save stores the seconds left rather than a clock reading, and
 * RefreshPause adds them to the clock's current value.
 */
#include "rewards/localgift/PlayGiftManager.h"

#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "platform/scene/Time.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/LocalAnalytics.h"

#include <cmath>

namespace zorbel {

COMPONENT(PlayGiftManager);

double PlayGiftManager::Now() {
    return Time::Scaled();
}

void PlayGiftManager::Init() {
    QelSingleton::Init();
    RefreshPause();
}

void PlayGiftManager::RefreshPause() {
    QelSingleton::RefreshPause();
    // After a long break the index returns to 0, so the next Reset takes the first interval again;
    // the time left is kept.
    if (LocalAnalytics::Instance()->GetTimeSinceLastSession() > TimeSpan::FromHours(NEW_STRETCH_HOURS))
        Prefs::SetInt(PP_KEY_INDEX, 0);
    sessionHitIndex = Prefs::GetInt(PP_KEY_INDEX, 0);
    if (!Prefs::HasKey(PP_KEY_SECOND))
        Reset();
    else
        nextHit = Now() + Prefs::GetInt(PP_KEY_SECOND);
}

void PlayGiftManager::Save() {
    QelSingleton::Save();
    // With nextHit 500 at time 380 it stores 120; loaded at time 10, that gives 130. A gift
    // overdue by seconds stores a negative number and is ready on loading.
    Prefs::SetInt(PP_KEY_SECOND, static_cast<int>(std::trunc(nextHit - Now())));
    Prefs::SetInt(PP_KEY_INDEX, sessionHitIndex);
}

void PlayGiftManager::Reset() {
    nextHit = Now() + AppConfig::GetLocalGiftTime(sessionHitIndex);
    ++sessionHitIndex;
    // Stored at once, so that a game killed after a gift does not offer it again.
    Save();
}

bool PlayGiftManager::IsAvailable() const {
    return Now() > nextHit;
}

void PlayGiftManager::MarkReady() {
    if (!IsAvailable())
        nextHit = Now();
}

std::string PlayGiftManager::GetRemainingTimeString(std::optional<std::string> readyText) const {
    const double remaining = nextHit - Now();
    // Below one second, such as 0.9, the cast gives 0 and the ready text is returned; without such
    // a text, overdue time shows as zero.
    if (readyText && static_cast<int>(remaining) < 1)
        return *readyText;
    return QelExtensions::ToQelString(TimeSpan::FromSeconds(std::trunc(std::max(remaining, 0.0))));
}

float PlayGiftManager::GetRemainingSeconds() const {
    return static_cast<float>(nextHit - Now());
}

void PlayGiftManager::SetHit(float deltaTime) {
    nextHit = Now() + deltaTime;
}

void PlayGiftManager::ResetPreferences() {
    // The running countdown stays as it is, and the next Save writes both keys again.
    Prefs::DeleteKey(PP_KEY_SECOND);
    Prefs::DeleteKey(PP_KEY_INDEX);
}

} // namespace zorbel
