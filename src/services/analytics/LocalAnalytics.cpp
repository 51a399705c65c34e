/*
 * Keeps the device's usage record and the clocks from which session lengths are worked out. Init
 * loads the record and opens a session, OnPausing decides at each resume whether that session goes
 * on, and Save counts the session, adds the play time and writes everything back. The stored
 * session end links them: Save writes it and the next resume measures from it.
 */
#include "services/analytics/LocalAnalytics.h"

#include "foundation/GameHooks.h"
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/core/Clock.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LocalAnalytics);

namespace {

// Fills the hook at static initialization, but the instance is looked up only when the hook is
// called, so it must exist by then.
const GameHooks::Fill sessionFill{GameHooks::isContinuedSession,
                                  [] { return LocalAnalytics::Instance()->IsContinuedSession; }};

constexpr const char* DATA_KEY = "LocalAnalytics.Data";
constexpr const char* FIRST_SESSION_KEY = "LocalAnalytics.FirstSession";
constexpr const char* SESSION_START_KEY = "LocalAnalytics.LastSessionStart";
constexpr const char* SESSION_END_KEY = "LocalAnalytics.LastSessionEnd";
constexpr const char* VIDEO_SEEN_KEY = "LocalAnalytics.IsRewardVideoSeen";

/// A date that was never stored lies long ago.
double SecondsSince(const char* key) {
    return (LocalAnalytics::GetNowTime() - QelPlayerPrefs::GetDate(key)).TotalSeconds();
}

} // namespace

std::string LocalAnalytics::Data::ToJson() const {
    return QelJsonConvert::SerializeObjectIgnoreNull(*this);
}

void LocalAnalytics::Init() {
    recordedTime = startTime = origStartTime = Time::Scaled();
    origStartTimeExcludingBgTime = Time::Real();
    LoadRecord();
    QelLog::Info("LocalAnalytics.Data InstallationDate = {}", data.InstallationDate.ToString());

    lastSessionTimeStart = QelPlayerPrefs::GetDate(SESSION_START_KEY);
    // Without a stored end, the previous session is taken to have closed when it started.
    lastSessionTimeClose = QelPlayerPrefs::GetDate(SESSION_END_KEY, lastSessionTimeStart);
    // Days are UTC dates: starts at 23:50 and 00:10 UTC count as two days, two starts on one date
    // as one. The old start has to be read before it is overwritten below.
    if (lastSessionTimeStart.Date() != GetNowTime().Date())
        ++data.NumUniqueDays;
    QelPlayerPrefs::SetDate(SESSION_START_KEY, GetNowTime());
    IsContinuedSession = false;
    sessionCounted = false;
    Engine::pausing.AddOnce(this, &LocalAnalytics::OnPausing);
}

void LocalAnalytics::LoadRecord() {
    data = QelJsonConvert::DeserializePlayerPrefs<Data>(DATA_KEY);
    data.MaxLevelPlayed = ValidateLevel(data.MaxLevelPlayed);
    // The earliest possible date means that no record was loaded, since a new record gets its
    // installation date right here.
    if (data.InstallationDate != DateTime::MinValue())
        return;
    data.InstallationDate = UnbiasedTime::UtcNow();
    // The first-session date is written only if no record was ever stored. An unreadable record
    // leaves it alone, so an old player does not become a fresh one.
    if (Prefs::HasKey(DATA_KEY))
        QelLog::Warn("The stored usage record could not be read; starting a new one");
    else
        QelPlayerPrefs::SetDate(FIRST_SESSION_KEY, GetNowTime());
}

void LocalAnalytics::OnPausing(bool paused) {
    if (paused) {
        exitTime = Time::Real();
        return;
    }
    startTime = Time::Scaled();
    // Moves the start forward by the time spent in the background: paused at 100 s and resumed at
    // 160 s, it shifts by 60 s. The check skips a resume that had no pause before it.
    if (exitTime > 0)
        origStartTimeExcludingBgTime += Time::Real() - exitTime;
    // An absence of 150 s continues the session, while one of exactly 200 s ends it, and the next
    // Save then counts a new one.
    IsContinuedSession = SecondsSince(SESSION_END_KEY) < CONTINUED_SESSION_SEC;
    if (!IsContinuedSession)
        sessionCounted = false;
}

void LocalAnalytics::Save() {
    // Sets the flag and tests its old value in one step, so repeated saves within a session count
    // it once.
    if (!std::exchange(sessionCounted, true))
        ++data.SessionCount;
    // Adds only the time since the last save, so 90 s more of play adds 1.5 minutes. Moving
    // recordedTime up afterwards keeps the same stretch from being added twice.
    data.TotalPlayTimeMin += (Time::Scaled() - recordedTime) / 60;
    recordedTime = Time::Scaled();
    QelPlayerPrefs::SetDate(SESSION_END_KEY, GetNowTime());
    Prefs::SetString(DATA_KEY, data.ToJson());
    QelLog::Dbg("LocalAnalytics.Data saved");
}

void LocalAnalytics::ReportLevelPlay(int level) {
    ++data.NumTimesLevelPlayed;
    data.MaxLevelPlayed = std::max(data.MaxLevelPlayed, ValidateLevel(level));
}

bool LocalAnalytics::IsRewardedVideoSeen() const {
    return Prefs::GetBool(VIDEO_SEEN_KEY);
}
void LocalAnalytics::SetIsRewardedVideoSeen(bool seen) {
    Prefs::SetBool(VIDEO_SEEN_KEY, seen);
}

void LocalAnalytics::RetrievedFromCloud(const Data& cloud) {
    // Only a record from an earlier installation is merged. Its date is then taken over below, so
    // offering the same record again stops here instead of doubling the sums.
    if (cloud.InstallationDate == DateTime::MinValue() || cloud.InstallationDate >= data.InstallationDate)
        return;
    QelLog::Warn("Merging local analytics data : {}", cloud.InstallationDate.ToString());
    data.NumUniqueDays += cloud.NumUniqueDays;
    data.SessionCount += cloud.SessionCount;
    data.TotalPlayTimeMin += cloud.TotalPlayTimeMin;
    data.TierValue += cloud.TierValue;
    data.NumTimesLevelPlayed += cloud.NumTimesLevelPlayed;
    data.NumCustomEvents += cloud.NumCustomEvents;
    data.InstallationDate = cloud.InstallationDate;
    data.MaxLevelPlayed = std::max(ValidateLevel(data.MaxLevelPlayed), ValidateLevel(cloud.MaxLevelPlayed));
    data.LastPurchasedDate = std::max(data.LastPurchasedDate, cloud.LastPurchasedDate);
}

float LocalAnalytics::GetAverageSessionTime() const {
    // The first-session test also keeps the division from a count of zero.
    return IsFirstSession() ? 0 : static_cast<float>(data.TotalPlayTimeMin / static_cast<double>(data.SessionCount));
}

bool LocalAnalytics::IsNewFreshUser(float maxTime) const {
    return SecondsSince(FIRST_SESSION_KEY) < maxTime;
}
DateTime LocalAnalytics::GetFirstSessionTime() const {
    return QelPlayerPrefs::GetDate(FIRST_SESSION_KEY);
}
TimeSpan LocalAnalytics::GetTimeSinceLastSession() const {
    return GetNowTime() - lastSessionTimeStart;
}

float LocalAnalytics::GetSessionPlayTimeInSeconds() const {
    return static_cast<float>(Time::Scaled() - origStartTime);
}

float LocalAnalytics::GetSessionPlayTimeFromLastResumeInSeconds() const {
    return static_cast<float>(Time::Scaled() - startTime);
}

float LocalAnalytics::GetSessionPlayTimeInRealtimeSeconds() const {
    return static_cast<float>(Time::Real() - origStartTimeExcludingBgTime);
}

std::int64_t LocalAnalytics::ValidateLevel(std::int64_t level) {
    // Level 0, negative levels and those past MAX_LEVEL all give 0, which callers treat as no
    // level.
    return level >= 1 && level <= GlobalData::MAX_LEVEL ? level : 0;
}

DateTime LocalAnalytics::GetNowTime() {
    return Clock::UtcNow();
}

} // namespace zorbel
