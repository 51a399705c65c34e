/*
 * Checks how far the game's several clocks move apart when frames run, the time scale changes or
 * the app spends time in the background. Differences from the starting values are compared,
 * because the clocks need not start at zero.
 */
#include "platform/scene/Time.h"

#include "platform/core/Clock.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

TEST(Time, OnlyGameTimeFollowsTheScaleAndOnlyRealTimeRunsOnInTheBackground) {
    const double scaled = Time::Scaled(), unscaled = Time::Unscaled(), real = Time::Real();
    Time::SetScale(0.5f);
    // A new scale reaches Delta with the next frame, not at once.
    EXPECT_EQ(Time::Delta(), Time::STEP);
    RunFrames(60);
    EXPECT_EQ(Time::Delta(), Time::STEP / 2);
    EXPECT_DOUBLE_EQ(Time::Scaled() - scaled, 0.5);
    EXPECT_DOUBLE_EQ(Time::Unscaled() - unscaled, 1);
    EXPECT_DOUBLE_EQ(Time::Real() - real, 1);

    Time::Skip(30);
    EXPECT_DOUBLE_EQ(Time::Unscaled() - unscaled, 1);
    EXPECT_DOUBLE_EQ(Time::Real() - real, 31);

    // A negative scale is held at zero, so the next frame adds nothing to game time.
    Time::SetScale(-1);
    EXPECT_EQ(Time::Scale(), 0);
    RunFrames();
    EXPECT_DOUBLE_EQ(Time::Scaled() - scaled, 0.5);
    EXPECT_EQ(Time::Delta(), 0);
}

TEST(Clock, TheSimulatedClockRunsWithTheFramesAndTheBackgroundWhateverTheTimeScale) {
    const DateTime start = Clock::UtcNow();
    EXPECT_EQ(start, DateTime(2026, 3, 3, 10, 0, 0, DateTimeKind::Utc));
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(2));
    Time::Skip(60);
    EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(62));

    // Moving the device clock shifts what the device reports and leaves the true time alone,
    // whereas Advance below moves the true time itself.
    Clock::MoveDeviceClock(TimeSpan::FromHours(-1));
    EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(62).AddHours(-1));
    EXPECT_EQ(Clock::TrueUtcNow(), start.AddSeconds(62));
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Clock::TrueUtcNow(), start.AddSeconds(62).AddDays(1));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
}

} // namespace
} // namespace zorbel::test
