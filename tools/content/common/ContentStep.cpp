/*
 * Carries a content step from its command line to its exit code and lends it file and thread
 * helpers. Failures travel as exceptions: ForEachInParallel gathers those of its workers into one,
 * and RunStep prints what reaches it and returns 1. IsStale lets a step skip work by file times,
 * which relies on WriteFile putting an output in place only once it is complete.
 */
#include "content/common/ContentStep.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace zorbel::content {

namespace fs = std::filesystem;

int RunStep(int argc, char** argv, const std::function<void(const Folders&)>& step) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        step({argv[1], argv[2]});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
                files.push_back(entry.path());
    // Directory iterators promise no order, while callers hash or record these lists.
    std::ranges::sort(files);
    return files;
}

bool IsStale(const fs::path& output, const std::vector<fs::path>& inputs) {
    static const auto stepBuilt = fs::last_write_time("/proc/self/exe");
    std::error_code missing;
    const auto written = fs::last_write_time(output, missing);
    // Equal times count as stale for an input, since it may have been saved just after the output
    // within one clock tick.
    return missing || written < stepBuilt ||
           std::ranges::any_of(inputs, [&](const fs::path& input) { return written <= fs::last_write_time(input); });
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const fs::path unfinished = file.string() + ".part";
    // The flush brings a full disk to light before the rename; until then an older file stays as
    // it was.
    if (!(std::ofstream(unfinished, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(unfinished, file);
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::string problems;
    const auto workOn = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            // Caught for each index, so that one failure does not keep the others from running.
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                problems += (problems.empty() ? "" : "\n") + std::string(error.what());
            }
        }
    };
    {
        // jthread joins as the block ends, so problems can be read below without the lock. Three
        // items on eight cores start three threads, and no items start none.
        std::vector<std::jthread> workers;
        while (workers.size() < std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())))
            workers.emplace_back(workOn);
    }
    if (!problems.empty())
        throw std::runtime_error(problems);
}

} // namespace zorbel::content
