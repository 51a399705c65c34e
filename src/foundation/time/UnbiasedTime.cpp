/*
 * Works out the time by taking an offset off the device's clock. The offset from a network query
 * wins while there is one; otherwise timeOffset serves. StartSession runs on creation and on
 * resume, drops the network offset, measures the device's own on Android and sends a query.
 * FinishQuery takes the outcome and passes it through the main thread dispatcher, where success or
 * failure schedules the next query. Pausing or quitting closes a running query as failed.
 */
#include "foundation/time/UnbiasedTime.h"

#include "foundation/GameHooks.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelReachability.h"
#include "foundation/loop/QelMainThreadDispatcher.h"
#include "platform/core/Clock.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceTimeOffset.h"
#include "platform/net/Sntp.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace zorbel {
namespace {

constexpr int RETRY_TIME_SEC_SUCCESS = 120;
constexpr int RETRY_TIME_SEC_FAILED[] = {5, 15, 30, 60, 120};
/// Seconds by which the two offsets may differ before the server's replaces the device's.
constexpr float TOLERANCE_DELTA = 5;
constexpr double SAME_MOMENT_SECONDS = 0.001;

bool IsPlausible(DateTime time) {
    static const DateTime MIN_DATE_TIME(2020, 1, 1);
    static const DateTime MAX_DATE_TIME(2200, 1, 1);
    return MIN_DATE_TIME < time && time < MAX_DATE_TIME;
}

} // namespace

COMPONENT(UnbiasedTime);

Ref<UnbiasedTime> UnbiasedTime::Instance() {
    if (!instance) {
        const Ref<SceneObject> object = SceneObject::Create("UnbiasedTimeSingleton");
        KeepAcrossLoads(object);
        // OnCreate takes an existing instance as the sign of a duplicate, so this must still be
        // empty while the first component is being created.
        instance = object->AddComponent<UnbiasedTime>();
    }
    return instance;
}

DateTime UnbiasedTime::UtcNow() {
    // After OnQuit the instance is gone, and calling Instance() would build a new clock.
    const double offset = offsetAtQuit ? *offsetAtQuit : Instance()->CurrentOffset();
    const bool testerWantsDeviceTime = GameHooks::testerWantsDeviceTime && GameHooks::testerWantsDeviceTime();
    if (testerWantsDeviceTime || std::abs(static_cast<float>(offset)) < 1)
        return Clock::UtcNow();
    // A device that runs 90 seconds fast has an offset of 90, which is taken off here. Offsets
    // under one second are ignored above.
    return Clock::UtcNow().AddSeconds(-offset);
}

/// A desktop's clock can be set without pausing the game, so waiting for the next session would be too late.
void UnbiasedTime::FollowDeviceClock() {
    // Clock time less uptime is the moment of starting, which shifts only when the clock is
    // changed. Set the clock an hour ahead and it moves by 3600; both offsets grow by as much, so
    // the resulting time stays put.
    const DateTime seen = Clock::UtcNow() - Clock::Uptime();
    const double moved = (seen - bootTime.value_or(seen)).TotalSeconds();
    // Smaller shifts leave bootTime alone, so slow drift adds up until it reaches a second and is
    // then applied.
    if (bootTime && std::abs(moved) < 1)
        return;
    bootTime = seen;
    timeOffset += std::llround(moved);
    if (ntpTimeOffset)
        *ntpTimeOffset += moved;
}

double UnbiasedTime::CurrentOffset() {
    FollowDeviceClock();
    if (!ntpTimeOffset)
        return static_cast<double>(timeOffset);
    const auto whole = static_cast<std::int64_t>(*ntpTimeOffset);
    // A device offset of 10 against 16.4 from the network differs by 6 and becomes 16. It matters
    // later, when the network offset is dropped and timeOffset has to serve alone.
    if (static_cast<float>(std::abs(whole - timeOffset)) > TOLERANCE_DELTA)
        timeOffset = whole;
    return *ntpTimeOffset;
}

bool UnbiasedTime::IsTimeout(float timeout) const {
    return startDetectionTime && Time::Scaled() - *startDetectionTime > timeout;
}

void UnbiasedTime::OnCreate() {
    QelUpdater::OnCreate();
    isDuplicate = HasInstance();
    if (isDuplicate)
        Destroy(Owner());
    else
        StartSession();
}

void UnbiasedTime::OnPause(bool paused) {
    if (isDuplicate)
        return;
    if (paused)
        Stop();
    else
        StartSession();
}

void UnbiasedTime::OnQuit() {
    if (isDuplicate)
        return;
    // Must come before Stop, which may close a running query and thereby clear the network offset.
    offsetAtQuit = CurrentOffset();
    Stop();
    instance = nullptr;
}

void UnbiasedTime::StartSession() {
    if (isLocalTimeUpdated && isNetworkTimeUpdated && GameHooks::isContinuedSession && GameHooks::isContinuedSession())
        return;
    // A second start at the same scaled time, such as a resume right after creation, belongs to
    // the session already begun.
    if (startDetectionTime && std::abs(Time::Scaled() - *startDetectionTime) < SAME_MOMENT_SECONDS)
        return;
    isLocalTimeUpdated = false;
    isNetworkTimeUpdated = false;
    startDetectionTime = Time::Scaled();
    ntpTimeOffset.reset();
    UpdateTimeOffset();
    UpdateNetworkTimeOffsetReset();
}

void UnbiasedTime::UpdateTimeOffset() {
    if (!Device::IsAndroid())
        return;
    // Brings bootTime up to date before measuring. Otherwise the next call would add a clock
    // change that the new measurement already contains.
    FollowDeviceClock();
    timeOffset = DeviceTimeOffset::Measure();
    isLocalTimeUpdated = true;
}

void UnbiasedTime::UpdateNetworkTimeOffsetReset() {
    retryCount = 0;
    StartQuery();
}

void UnbiasedTime::StartQuery() {
    if (isUpdating)
        return;
    Stop();
    isUpdating = true;
    QelLog::Warn(">>> UnbiasedTime {} ---Updating Network Offset", retryCount);
    // The flag alone is not enough: if query 1 is abandoned and query 2 is running, a late reply
    // to 1 finds isUpdating true, but its number does not match.
    NetworkTime::Get().Query([self = Ref(this), number = ++queryNumber](const NetworkTime::Reply& reply) {
        if (self && self->isUpdating && self->queryNumber == number)
            self->FinishQuery(reply);
    });
}

void UnbiasedTime::FinishQuery(const NetworkTime::Reply& reply) {
    isUpdating = false;
    FollowDeviceClock();
    ntpTimeOffset.reset();
    if (reply.time) {
        // A time outside the plausible range still counts as an answer, yet leaves no offset, so
        // it takes the failure path below.
        if (IsPlausible(*reply.time))
            ntpTimeOffset = (Clock::UtcNow() - *reply.time).TotalSeconds();
        isNetworkTimeUpdated = true;
    } else if (!Strings::Contains(reply.error, Sntp::UNRESOLVED)) {
        QelLog::Warn("---Failed to update network time: {}", reply.error);
    }

    if (!QelMainThreadDispatcher::HasInstance())
        return;
    QelMainThreadDispatcher::Instance()->Enqueue([self = Ref(this), succeeded = ntpTimeOffset.has_value()] {
        if (self && succeeded)
            self->OnNetworkTimeUpdateSuccess();
        else if (self)
            self->OnNetworkTimeUpdateFailure();
        else if (!succeeded)
            QelReachability::Instance()->InternetResponse(false);
    });
}

void UnbiasedTime::OnNetworkTimeUpdateSuccess() {
    Tween::Cancel(tweenIdForNetworkUpdateSuccess);
    retryCount = 0;
    tweenIdForNetworkUpdateSuccess = ScheduleQuery(RETRY_TIME_SEC_SUCCESS);
    QelReachability::Instance()->InternetResponse(true);
}

void UnbiasedTime::OnNetworkTimeUpdateFailure() {
    Tween::Cancel(tweenId);
    tweenId = ScheduleQuery(RETRY_TIME_SEC_FAILED[retryCount]);
    QelReachability::Instance()->InternetResponse(false);
    // The waits run 5, 15, 30, 60 and 120 seconds, then stay at 120, because the index stops at
    // the last entry.
    retryCount = std::min<int>(retryCount + 1, std::size(RETRY_TIME_SEC_FAILED) - 1);
}

int UnbiasedTime::ScheduleQuery(int seconds) {
    return Tween::Delay(this, static_cast<float>(seconds), [this] { StartQuery(); }).Id();
}

void UnbiasedTime::Stop() {
    Tween::Cancel(tweenId);
    Tween::Cancel(tweenIdForNetworkUpdateSuccess);
    // Closing the query here also lowers isUpdating, without which the next StartQuery would
    // return at once.
    if (isUpdating)
        FinishQuery({std::nullopt, "The query was abandoned"});
}

} // namespace zorbel
