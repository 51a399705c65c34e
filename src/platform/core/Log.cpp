#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zorbel::Log {
namespace {

constexpr std::streamoff MAX_FILE_BYTES = 4 << 20;
constexpr std::size_t MOST_LINES_HELD = 1000;
constexpr const char* LEVEL_NAMES[] = {"debug", "info", "warning", "error", "failure"};

struct Sinks {
    std::recursive_mutex mutex;
    Level terminalLevel = Level::Warning;
    std::ofstream file;
    /// Lines that wait for the file to open.
    std::optional<std::vector<std::string>> held;
    std::vector<const Listener::Callback*> listeners;
};

/// Never freed, since destructors of statics may still log.
Sinks& TheSinks() {
    static Sinks& sinks = *new Sinks;
    return sinks;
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
    else if (sinks.file.is_open() && sinks.file.tellp() < MAX_FILE_BYTES)
        sinks.file << line << std::flush;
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
    std::error_code noEarlierRun;
    std::filesystem::rename(path, path.string() + ".previous", noEarlierRun);
    sinks.file = std::ofstream(path);
    for (const std::string& line : sinks.held.value_or(std::vector<std::string>()))
        sinks.file << line;
    sinks.file << std::flush;
    sinks.held.reset();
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
