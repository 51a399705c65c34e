// Process start to the first frame: the program runs itself as a child that starts the game, and draws and reads back
// one frame in software.
#include "Measures.h"

#include "app/Application.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. Spawn passes it on, so a child gets the same
// environment as its parent.
extern char** environ;

namespace zorbel::bench {

int RunToFirstFrame() {
    std::string folder = std::filesystem::temp_directory_path() / "zorbel-bench-XXXXXX";
    // Replaces the six X in place, so from here on the string names the new folder.
    if (!mkdtemp(folder.data()))
        return 1;
    {
        // The block ends the application before the folder that holds its data is removed.
        Application application(
            {.dataFolder = folder, .size = {720, 1280}, .seed = 1, .window = false, .locale = "en_US"});
        application.Start();
        application.Step();
        // Taken before the capture, so that the parent can tell the frame's own work from drawing
        // it and reading it back.
        const auto stepped = std::chrono::steady_clock::now();
        Screen::Capture();
        const auto drawn = std::chrono::steady_clock::now();
        const auto nanoseconds = [](std::chrono::steady_clock::time_point moment) {
            return static_cast<long long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count());
        };
        std::printf("%lld %lld\n", nanoseconds(stepped), nanoseconds(drawn));
        std::fflush(stdout);
    }
    std::filesystem::remove_all(folder);
    return 0;
}

namespace {

struct Start {
    /// From the spawn to the first frame run, and to that frame drawn and read back.
    double stepped = 0, drawn = 0;
};

} // namespace

namespace {

/// Starts a program, its path first, with `actions` done on its files; throws if it cannot be started.
pid_t Spawn(std::vector<std::string> arguments, posix_spawn_file_actions_t& actions) {
    // These point into the strings of `arguments`, which is taken by value and so outlives the
    // call below. The list has to end with a null pointer.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    // Done before the check, so the actions are freed whether or not the start failed. Callers
    // initialise them and must not destroy them again.
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error(fmt::format("cannot start {}", arguments.front()));
    return child;
}

/// Waits for the child; throws unless it ended well.
void AwaitEnd(pid_t child, const std::string& name) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status, so it is ruled out first and counts as failed
    // too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} failed", name));
}

} // namespace

std::string OutputOf(std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // Copied now, because the arguments are moved away before the messages below need the name.
    const std::string name = arguments.front();
    pid_t child = 0;
    try {
        child = Spawn(std::move(arguments), actions);
    } catch (...) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw;
    }
    // The reading loop ends only when no process holds the writing end, so the parent has to give
    // up its own copy first.
    close(pipeEnds[1]);
    std::string output;
    char buffer[64];
    // Reads to the end before waiting for the child. The other way round, a child that had filled
    // the pipe would block on writing while the parent waited for it.
    for (ssize_t read; (read = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(read));
    close(pipeEnds[0]);
    AwaitEnd(child, name);
    if (output.empty())
        throw std::runtime_error(fmt::format("{} printed nothing", name));
    return output;
}

Beside::Beside(std::vector<std::string> arguments) : name(arguments.front()) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0)
        throw std::runtime_error("no pipe");
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // If the child kept this copy of its own input's writing end, it would never see that input
    // end when the parent closes it.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    try {
        child = Spawn(std::move(arguments), actions);
    } catch (...) {
        // The destructor does not run when a constructor throws, so all four ends are closed here.
        for (int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            close(end);
        throw;
    }
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    // The stream takes over the descriptor, so closing the stream closes both. If it cannot be
    // made, Ask throws.
    replies = fdopen(fromChild[0], "r");
}

Beside::~Beside() {
    // Has to come before the wait: a child that reads until its input ends would otherwise never
    // exit. How it ended is ignored, as a destructor should not throw.
    close(input);
    if (replies)
        std::fclose(replies);
    int status = 0;
    waitpid(child, &status, 0);
}

// Questions and answers go in strict turn, and the child must flush each answer or this blocks. An
// answer has to fit in 255 characters with its newline, which stays in the result; the rest of a
// longer one would be taken for the next answer.
std::string Beside::Ask(std::string_view line) {
    const std::string sent = std::string(line) + "\n";
    char reply[256];
    if (write(input, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()) || !replies ||
        !std::fgets(reply, sizeof reply, replies))
        throw std::runtime_error(fmt::format("{} did not answer", name));
    return reply;
}

namespace {

Start TimeFirstFrame() {
    // Taken before the spawn, so that creating the process and loading the program count as well.
    const auto start = std::chrono::steady_clock::now();
    const std::string output = OutputOf({std::filesystem::read_symlink("/proc/self/exe"), "--first-frame"});
    long long stepped = 0, drawn = 0;
    if (std::sscanf(output.c_str(), "%lld %lld", &stepped, &drawn) != 2)
        throw std::runtime_error("the game did not tell the time of its first frame");
    const auto since = [&](long long nanoseconds) {
        // Rebuilds the child's moment on the steady clock, which on Linux is common to all
        // processes. With a start at 5 s, a printed 5300000000 gives 0.3 s. The child's shutdown
        // comes after both moments and is not counted.
        const std::chrono::steady_clock::time_point moment{std::chrono::nanoseconds(nanoseconds)};
        return std::chrono::duration<double>(moment - start).count();
    };
    return {.stepped = since(stepped), .drawn = since(drawn)};
}

void GameFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> drawn, stepped;
        for (int i = 0; i < 5; ++i) {
            const Start start = TimeFirstFrame();
            drawn.push_back(start.drawn);
            stepped.push_back(start.stepped);
        }
        // Of five starts, the median is the third fastest, as 2.5 rounds up to rank 3, and
        // percentile 100 is the slowest. One slow start therefore does not move the main figure.
        state.counters["seconds"] = Percentile(drawn, 50);
        state.counters["slowest_seconds"] = Percentile(drawn, 100);
        state.counters["undrawn_seconds"] = Percentile(stepped, 50);
    }
}
// The single iteration already holds the five starts; more would only repeat them and overwrite
// the counters. The work is done in child processes, so real time is what tells.
BENCHMARK(GameFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zorbel::bench
