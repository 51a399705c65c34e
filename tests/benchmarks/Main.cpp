// Runs the benchmarks, then prints the game's targets beside the figures measured. Figures that are measured outside
// this program, such as build times, come in as `--measured NAME=VALUE`.
#include "Measures.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zorbel::bench {
namespace {

struct Target {
    const char* what;
    /// A benchmark's counter as `Benchmark.counter`, or a name given with `--measured`.
    const char* figure;
    double limit;
    /// Whether the figure must stay at most at the limit, or reach it at least.
    bool isCeiling;
    const char* unit;
    /// Figures in milliseconds printed beside the measured one, by name, such as the absolute times behind a ratio.
    std::vector<std::pair<const char*, const char*>> besides = {};
    /// A benchmark whose label, such as the frame that a figure was taken from, is printed beside.
    const char* labelOf = nullptr;
};

const Target TARGETS[] = {
    {"Own CPU a frame in a big chain, median", "GameChain.median_ms", 0.3, true, "ms"},
    {"Own CPU a frame in a big chain, 99th percentile",
     "GameChain.p99_ms",
     0.5,
     true,
     "ms",
     {{"in real time", "GameChain.p99_real_ms"}, {"median in real time", "GameChain.median_real_ms"}}},
    {"Bubbles on the board at that chain", "GameChain.bubbles", 300, false, ""},
    {"Draw calls in a level", "GameLevelFrame.draw_calls", 30, true, ""},
    {"Draw calls on the map", "GameMapFrame.draw_calls", 30, true, ""},
    // The software frames as multiples of the bare floor of drawing, measured in turn with them, each finished as for
    // the screen and neither read back. Beside them, the processor time of the drawing thread alone, which the
    // rasteriser's other threads do not share, and what reading the picture back would add to both.
    {"Benchmarks' floor against a bare program's, off by",
     "GameFloor.off_pct",
     10,
     true,
     "%",
     {{"floor", "GameFloor.floor_ms"},
      {"bare program's", "GameFloor.bare_floor_ms"},
      {"processor time of their threads", "GameFloor.floor_cpu_ms"},
      {"bare program's", "GameFloor.bare_floor_cpu_ms"},
      {"reading back", "GameFloor.read_back_ms"}}},
    {"720x1280 frame in software, level",
     "GameLevelFrame.floors",
     1.25,
     true,
     "x floor",
     {{"frame", "GameLevelFrame.software_ms"},
      {"floor", "GameLevelFrame.floor_ms"},
      {"drawing thread", "GameLevelFrame.thread_ms"},
      {"floor's", "GameLevelFrame.floor_thread_ms"},
      {"reading back", "GameLevelFrame.read_back_ms"}}},
    {"720x1280 frame in software, map",
     "GameMapFrame.floors",
     1.5,
     true,
     "x floor",
     {{"frame", "GameMapFrame.software_ms"},
      {"floor", "GameMapFrame.floor_ms"},
      {"drawing thread", "GameMapFrame.thread_ms"},
      {"floor's", "GameMapFrame.floor_thread_ms"},
      {"reading back", "GameMapFrame.read_back_ms"}}},
    {"720x1280 frame in software, store page",
     "GameStoreFrame.floors",
     1.25,
     true,
     "x floor",
     {{"frame", "GameStoreFrame.software_ms"},
      {"floor", "GameStoreFrame.floor_ms"},
      {"drawing thread", "GameStoreFrame.thread_ms"},
      {"floor's", "GameStoreFrame.floor_thread_ms"},
      {"reading back", "GameStoreFrame.read_back_ms"}}},
    {"720x1280 frame in software, village",
     "GameVillageFrame.floors",
     1.25,
     true,
     "x floor",
     {{"frame", "GameVillageFrame.software_ms"},
      {"floor", "GameVillageFrame.floor_ms"},
      {"drawing thread", "GameVillageFrame.thread_ms"},
      {"floor's", "GameVillageFrame.floor_thread_ms"},
      {"reading back", "GameVillageFrame.read_back_ms"}}},
    {"Longest frame flinging the map (own CPU)", "GameMapFling.longest_ms", 8, true, "ms"},
    {"Longest frame opening and flinging the map, drawn (main thread)",
     "GameMapDrawn.longest_ms",
     33,
     true,
     "ms",
     {{"longest in real time", "GameMapDrawn.longest_real_ms"}, {"median", "GameMapDrawn.median_ms"}},
     "GameMapDrawn"},
    {"Longest frame opening a pop-up (own CPU)", "GamePopup.longest_ms", 8, true, "ms"},
    {"Longest wait of a frame around a purchase (real time asleep)",
     "GamePurchase.longest_asleep_ms",
     1,
     true,
     "ms",
     {{"longest frame", "GamePurchase.longest_real_ms"},
      {"its own CPU", "GamePurchase.longest_ms"},
      {"median frame", "GamePurchase.median_real_ms"},
      {"the store heard after", "GamePurchase.heard_ms"}}},
    {"Process start to first frame", "GameFirstFrame.seconds", 0.5, true, "s"},
    {"Work to open a level", "GameOpenLevel.work_ms", 100, true, "ms"},
    {"Work to open the map", "GameOpenMap.work_ms", 100, true, "ms"},
    {"Work to open the map at the last level, full save", "GameMapFarOn.open_work_ms", 100, true, "ms"},
    {"Map frame at the last level, full save, against level 121", "GameMapFarOn.ratio", 1.5, true, "x"},
    {"Peak memory, software drawing included", "GameMemory.peak_mb", 256, true, "MB"},
    {"Memory growth from level 10 to level 200", "GameMemory.growth_pct", 1, true, "%"},
    {"The driver without drawing, the bot playing a level", "GameDriverSpeed.times_real", 100, false, "x real time"},
    {"The driver without drawing, waiting in a level", "GameDriverSpeed.idle_times_real", 100, false, "x real time"},
    {"Minimised", "minimised_core_pct", 1, true, "% of a core"},
    {"Cold build on 8 cores", "cold_build_minutes", 8, true, "min"},
    {"scripts/test once built", "test_minutes", 10, true, "min"},
};

using Figures = std::map<std::string, double>;
using Labels = std::map<std::string, std::string>;

/// Keeps every counter as `Benchmark.counter`, besides printing as usual.
class Collector : public benchmark::ConsoleReporter {
public:
    Collector(Figures& figures, Labels& labels) : figures(figures), labels(labels) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            for (const auto& [name, counter] : run.counters)
                figures[run.run_name.function_name + "." + name] = counter.value;
            if (!run.report_label.empty())
                labels[run.run_name.function_name] = run.report_label;
        }
    }

private:
    Figures& figures;
    Labels& labels;
};

void PrintTable(const Figures& figures, const Labels& labels) {
    int met = 0, missed = 0;
    fmt::print("\n{:<58} {:>16} {:>16}  {}\n", "What", "Target", "Measured", "");
    for (const Target& target : TARGETS) {
        const auto found = figures.find(target.figure);
        const std::string limit = fmt::format("{} {:g} {}", target.isCeiling ? "<=" : ">=", target.limit, target.unit);
        if (found == figures.end()) {
            fmt::print("{:<58} {:>16} {:>16}  {}\n", target.what, limit, "-", "not measured");
            continue;
        }
        const double value = found->second;
        const bool isMet = target.isCeiling ? value <= target.limit : value >= target.limit;
        (isMet ? met : missed) += 1;
        std::string besides;
        for (const auto& [label, name] : target.besides)
            if (const auto figure = figures.find(name); figure != figures.end())
                besides += fmt::format("{}{} {:.3g} ms", besides.empty() ? "  (" : ", ", label, figure->second);
        if (!besides.empty())
            besides += ")";
        fmt::print("{:<58} {:>16} {:>16}  {}{}\n", target.what, limit, fmt::format("{:.3g} {}", value, target.unit),
                   isMet ? "met" : "MISSED", besides);
        if (target.labelOf)
            if (const auto label = labels.find(target.labelOf); label != labels.end())
                fmt::print("{:<58} {}\n", "", label->second);
    }
    fmt::print("\n{} met, {} missed.\n", met, missed);
    // Timings on a shared machine are only as good as the machine was quiet.
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        fmt::print("Load average at the end: {:.1f}, {:.1f}, {:.1f} over 1, 5 and 15 minutes, on {} processors.\n",
                   load[0], load[1], load[2], std::thread::hardware_concurrency());
}

} // namespace
} // namespace zorbel::bench

int main(int argc, char** argv) {
    using namespace zorbel::bench;
    if (argc == 2 && std::strcmp(argv[1], "--first-frame") == 0)
        return RunToFirstFrame();
    if (argc == 2 && std::strcmp(argv[1], "--purchase") == 0)
        return RunPurchase();

    Figures figures;
    Labels labels;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word.starts_with("--measured=") || word == "--measured") {
            const std::string_view pair = word == "--measured" && i + 1 < argc ? argv[++i] : word.substr(11);
            const auto equals = pair.find('=');
            if (equals == std::string_view::npos) {
                fmt::print(stderr, "--measured takes NAME=VALUE\n");
                return 1;
            }
            figures[std::string(pair.substr(0, equals))] = std::stod(std::string(pair.substr(equals + 1)));
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data()))
        return 1;

    Collector collector(figures, labels);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    // Only a run of the game's own benchmarks has the table's figures.
    if (std::ranges::any_of(figures, [](const auto& figure) { return figure.first.starts_with("Game"); }))
        PrintTable(figures, labels);
    std::fflush(stdout);
    EndGame();
    return 0;
}
