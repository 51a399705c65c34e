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

extern char** environ;

namespace zorbel::bench {

int RunToFirstFrame() {
    std::string folder = std::filesystem::temp_directory_path() / "zorbel-bench-XXXXXX";
    if (!mkdtemp(folder.data()))
        return 1;
    {
        Application application(
            {.dataFolder = folder, .size = {720, 1280}, .seed = 1, .window = false, .locale = "en_US"});
        application.Start();
        application.Step();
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

std::string OutputOf(std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed) {
        close(pipeEnds[0]);
        throw std::runtime_error(fmt::format("cannot start {}", arguments.front()));
    }
    std::string output;
    char buffer[64];
    for (ssize_t read; (read = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(read));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty())
        throw std::runtime_error(fmt::format("{} failed", arguments.front()));
    return output;
}

namespace {

Start TimeFirstFrame() {
    const auto start = std::chrono::steady_clock::now();
    const std::string output = OutputOf({std::filesystem::read_symlink("/proc/self/exe"), "--first-frame"});
    long long stepped = 0, drawn = 0;
    if (std::sscanf(output.c_str(), "%lld %lld", &stepped, &drawn) != 2)
        throw std::runtime_error("the game did not tell the time of its first frame");
    const auto since = [&](long long nanoseconds) {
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
        state.counters["seconds"] = Percentile(drawn, 50);
        state.counters["slowest_seconds"] = Percentile(drawn, 100);
        state.counters["undrawn_seconds"] = Percentile(stepped, 50);
    }
}
BENCHMARK(GameFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zorbel::bench
