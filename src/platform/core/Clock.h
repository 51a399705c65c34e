#pragma once

#include "platform/core/DateTime.h"

#include <string>

namespace zorbel {

/// The device's clock and time zone. The player can set this clock, so game timers ask UnbiasedTime instead.
///
/// Tests and the driver simulate it: time then starts at a given date and advances with the frames, and true time and
/// the device's idea of it can be moved apart. Main thread only.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }

    /// Local time minus UTC at the given moment.
    static TimeSpan UtcOffset(DateTime utc);
    /// Takes a zone's name, such as "Europe/Paris", in place of the system's zone.
    static void SetTimeZone(const std::string& name);

    /// Time since the device started, sleep included. Setting the clock does not move it.
    static TimeSpan Uptime();
    /// Differs from one start of the device to the next.
    static std::string BootId();

    /// Starts the simulation at a true time, with the device's clock right and the zone UTC unless one has been set.
    static void Simulate(DateTime trueUtc);
    static bool IsSimulated();
    /// What a time server would answer. Outside a simulation the device's clock is all there is.
    static DateTime TrueUtcNow();
    /// Lets time pass without frames, as while the game is closed. Simulation only.
    static void Advance(TimeSpan span);
    /// Sets the device's clock forward or back, as a player would. Simulation only.
    static void MoveDeviceClock(TimeSpan span);
};

} // namespace zorbel
