#include "platform/services/Identity.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <set>
#include <string>

namespace zorbel {
namespace {

/// The first ids that a new run of the game draws, started at `moment` of a simulated clock.
std::string FirstIdsOfARunAt(DateTime moment) {
    int ends[2];
    if (pipe(ends) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Clock::Simulate(moment);
        const std::string ids = Identity::NewGuid() + Identity::NewGuid();
        const bool written = write(ends[1], ids.data(), ids.size()) == static_cast<ssize_t>(ids.size());
        _exit(written ? 0 : 1);
    }
    close(ends[1]);
    std::string ids;
    std::array<char, 256> buffer{};
    for (ssize_t got; (got = read(ends[0], buffer.data(), buffer.size())) > 0;)
        ids.append(buffer.data(), static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return ids;
}

// Two runs that start at one moment of the clock, as the driver's runs of one saved game may, drew the same gift ids,
// so that the second took the first one's pending gifts for its own.
TEST(Identity, NewIdsDifferFromRunToRunAlsoUnderOneSimulatedClock) {
    // Nothing is drawn in this process, so that each run below starts as a new program does, with no generator yet.
    const DateTime moment(2026, 3, 3, 10, 0, 0);
    std::set<std::string> runs;
    for (int run = 0; run < 3; ++run) {
        const std::string ids = FirstIdsOfARunAt(moment);
        ASSERT_EQ(ids.size(), 72u) << ids;
        runs.insert(ids);
    }
    EXPECT_EQ(runs.size(), 3u);
}

} // namespace
} // namespace zorbel
