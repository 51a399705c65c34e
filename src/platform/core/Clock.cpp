/*
 * Answers what time it is, from the system's clocks or from a simulation that takes their place
 * once Simulate has been called. Simulated true time is a start date plus the real time that Time
 * has counted since; the device's time adds an error on top. Advance moves the start and
 * MoveDeviceClock the error, so either can change without the other.
 */
#include "platform/core/Clock.h"

#include "platform/scene/Time.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace zorbel {
namespace {

struct Simulation {
    /// True time at the frame whose real time is `realStart`.
    DateTime start;
    // Time::Real() when the simulation began; Advance leaves it alone and shifts `start` instead.
    double realStart = 0;
    TimeSpan deviceError;
};

std::optional<Simulation> simulation;
// Set by SetTimeZone, so that a zone chosen before Simulate is not replaced by UTC.
bool zoneChosen = false;

Simulation& RunningSimulation() {
    if (!simulation)
        throw std::logic_error("Only a simulated clock can be moved");
    return *simulation;
}

TimeSpan ReadSystemClock(clockid_t clock) {
    constexpr int NANOSECONDS_PER_TICK = 100;
    timespec now{};
    clock_gettime(clock, &now);
    return TimeSpan(now.tv_sec * TimeSpan::TICKS_PER_SECOND + now.tv_nsec / NANOSECONDS_PER_TICK);
}

} // namespace

DateTime Clock::UtcNow() {
    return simulation ? TrueUtcNow() + simulation->deviceError : TrueUtcNow();
}

DateTime Clock::TrueUtcNow() {
    if (simulation)
        return simulation->start.AddSeconds(Time::Real() - simulation->realStart);
    return DateTime::UnixEpoch() + ReadSystemClock(CLOCK_REALTIME);
}

TimeSpan Clock::UtcOffset(DateTime utc) {
    // Zones had odd offsets in seconds before this; "never" and its neighbours should not pick those up.
    const std::time_t seconds =
        std::max<std::int64_t>((utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND, 0);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is in seconds east of UTC, with daylight saving included: +01:00 is 3600.
    return TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

void Clock::SetTimeZone(const std::string& name) {
    setenv("TZ", name.c_str(), 1);
    // localtime_r need not look at TZ again by itself, so the change has to be announced.
    tzset();
    zoneChosen = true;
}

TimeSpan Clock::Uptime() {
    // Simulated uptime follows true time, so Advance moves it and MoveDeviceClock does not.
    return simulation ? TrueUtcNow() - DateTime::UnixEpoch() : ReadSystemClock(CLOCK_BOOTTIME);
}

std::string Clock::BootId() {
    if (simulation)
        return "simulated";
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

void Clock::Simulate(DateTime trueUtc) {
    simulation = Simulation{trueUtc.WithKind(DateTimeKind::Utc), Time::Real(), {}};
    if (!zoneChosen)
        SetTimeZone("UTC");
}

bool Clock::IsSimulated() {
    return simulation.has_value();
}

void Clock::Advance(TimeSpan span) {
    RunningSimulation().start += span;
}

void Clock::MoveDeviceClock(TimeSpan span) {
    RunningSimulation().deviceError += span;
}

} // namespace zorbel
