#include "platform/core/Log.h"

#include "platform/storage/Files.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorbel::Log {
namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 4 << 20;
constexpr std::size_t MOST_LINES_HELD = 1000;
constexpr const char* LEVEL_NAMES[] = {"debug", "info", "warning", "error", "failure"};

struct Sinks {
    std::recursive_mutex mutex;
    Level terminalLevel = Level::Warning;
    Files::NewFile file;
    /// Lines that wait for the file to open.
    std::optional<std::vector<std::string>> held;
    /// What the file could not take, on a full disk, from the first line that did not fit: written once there is room
    /// again, before the next line.
    std::deque<std::string> unwritten;
    /// Lines beyond those kept.
    std::size_t lost = 0;
    std::vector<const Listener::Callback*> listeners;
};

/// Never freed, since destructors of statics may still log.
Sinks& TheSinks() {
    static Sinks& sinks = *new Sinks;
    return sinks;
}

/// Writes the lines that the disk could not take before, in their order, and then says how many were lost: whether all
/// of them went.
bool WriteWhatWaits(Sinks& sinks) {
    while (!sinks.unwritten.empty()) {
        std::string& first = sinks.unwritten.front();
        const std::size_t written = sinks.file.Add(first);
        if (written < first.size()) {
            first.erase(0, written);
            return false;
        }
        sinks.unwritten.pop_front();
    }
    if (sinks.lost > 0)
        sinks.file.Add(fmt::format("warning: {} lines of the log were lost while the disk was full\n",
                                   std::exchange(sinks.lost, 0)));
    return true;
}

/// Adds a line after those still waiting for room; a full disk keeps it waiting, up to a bound, past which it is only
/// counted.
void AddToFile(Sinks& sinks, std::string line) {
    if (sinks.file.Size() >= MAX_FILE_BYTES || !sinks.file.IsOpen())
        return;
    if (!WriteWhatWaits(sinks)) {
        if (sinks.unwritten.size() < MOST_LINES_HELD)
            sinks.unwritten.push_back(std::move(line));
        else
            ++sinks.lost;
        return;
    }
    const std::size_t written = sinks.file.Add(line);
    if (written < line.size())
        sinks.unwritten.push_back(line.substr(written));
}

} // namespace

void Write(Level level, std::string_view message) {
    Sinks& sinks = TheSinks();
    const std::string line = fmt::format("{}: {}\n", LEVEL_NAMES[static_cast<int>(level)], message);
    const std::lock_guard lock(sinks.mutex);
    if (level >= sinks.terminalLevel)
        std::fputs(line.c_str(), stderr);
    if (sinks.held && sinks.held->size() < MOST_LINES_HELD)
        sinks.held->push_back(line);
    else if (!sinks.held)
        AddToFile(sinks, line);
    for (const auto* listener : sinks.listeners)
        (*listener)(level, message);
}

void SetTerminalLevel(Level level) {
    const std::lock_guard lock(TheSinks().mutex);
    TheSinks().terminalLevel = level;
}

void HoldForFile() {
    const std::lock_guard lock(TheSinks().mutex);
    TheSinks().held.emplace();
}

void OpenFile(const std::filesystem::path& path) {
    Sinks& sinks = TheSinks();
    const std::lock_guard lock(sinks.mutex);
    // The run before keeps its log where it can; where it cannot, whatever stands in the way is replaced, and the log
    // of a run that finds no place for one is only what the terminal shows.
    Files::Move(path, path.string() + ".previous");
    sinks.file = Files::NewFile(path);
    sinks.unwritten.clear();
    sinks.lost = 0;
    for (std::string& line : sinks.held.value_or(std::vector<std::string>()))
        AddToFile(sinks, std::move(line));
    sinks.held.reset();
    if (!sinks.file.IsOpen())
        Warning("The log cannot be written to {}, so this run goes on without it.", path.string());
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::lock_guard lock(TheSinks().mutex);
    TheSinks().listeners.push_back(&this->callback);
}

Listener::~Listener() {
    const std::lock_guard lock(TheSinks().mutex);
    std::erase(TheSinks().listeners, &callback);
}

} // namespace zorbel::Log
