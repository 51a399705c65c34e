/*
 * Plays one life of the game in a forked child and brings its faults back to the test as text. The
 * constructor forks; the child plays the script, runs the check, writes its faults into a pipe and
 * exits, while the parent keeps only the read end and the process id. `Faults` then reads the pipe
 * to its end, reaps the child and splits the text into lines. The destructor kills and reaps a
 * child that still runs.
 */
#include "support/GameLife.h"

#include "driver/Driver.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>

namespace zorbel::test {
namespace {

/// What `setpriv --reuid=65534 --regid=65534 --clear-groups` does for a program.
bool BecomeUser(uid_t user) {
    // The user id goes last, since without root's rights the process could no longer change its
    // groups.
    return setgroups(0, nullptr) == 0 && setresgid(user, user, user) == 0 && setresuid(user, user, user) == 0;
}

} // namespace

std::optional<uid_t> OrdinaryUser() {
    constexpr uid_t NOBODY = 65534;
    return geteuid() == 0 ? std::optional(NOBODY) : std::nullopt;
}

GameLife::GameLife(const std::filesystem::path& folder, std::string_view script, const Check& check, Options options) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    child = fork();
    if (child != 0) {
        // While the parent held a write end, its reads would never meet the end of the report.
        close(ends[1]);
        report = ends[0];
        return;
    }
    close(ends[0]);
    std::vector<std::string> faults;
    const Log::Listener failures([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Failure)
            faults.emplace_back(fmt::format("caught: {}", message));
    });
    try {
        if (options.user && !BecomeUser(*options.user))
            throw std::runtime_error(fmt::format("cannot become user {}", *options.user));
        driver::Driver game(
            {.game = {.dataFolder = folder, .size = {720, 1280}, .seed = 1, .window = false, .locale = "en_US"},
             .lenient = true});
        game.Run(script);
        // This runs in the child, so faults come back to the test but changes to captured
        // variables do not.
        check(faults);
        game.Finish();
    } catch (const std::exception& error) {
        if (!options.mayStop || std::string_view(error.what()).find(folder.string()) == std::string_view::npos)
            faults.emplace_back(fmt::format("stopped: {}", error.what()));
    }
    const std::string told = fmt::format("{}", fmt::join(faults, "\n"));
    for (std::string_view left = told; !left.empty();) {
        const ssize_t written = write(ends[1], left.data(), left.size());
        if (written <= 0)
            break;
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    // Ends the child here, without running exit handlers inherited from the test program or
    // returning into the test.
    std::_Exit(0);
}

GameLife::~GameLife() {
    if (child > 0 && waitpid(child, nullptr, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    if (report >= 0)
        close(report);
}

std::vector<std::string> GameLife::Faults() {
    if (child < 0)
        return {"the life could not begin"};
    std::string told;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(HANG_SECONDS);
    for (;;) {
        // Recomputed on each pass, so a report that trickles in cannot extend the one deadline.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{report, POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            child = -1;
            return {fmt::format("the game did not end within {} seconds", HANG_SECONDS)};
        }
        char buffer[4096];
        const ssize_t got = read(report, buffer, sizeof buffer);
        if (got <= 0)
            break;
        told.append(buffer, static_cast<std::size_t>(got));
    }
    // Waiting comes after the reading, because a child whose report overfills the pipe blocks
    // until someone reads it.
    int status = 0;
    waitpid(child, &status, 0);
    // The id is free for reuse once reaped, so the destructor must not signal it.
    child = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {fmt::format("the game crashed (status {})", status)};
    std::vector<std::string> faults;
    std::istringstream lines(told);
    for (std::string line; std::getline(lines, line);)
        faults.push_back(line);
    return faults;
}

} // namespace zorbel::test
