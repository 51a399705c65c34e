#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace zorbel::Log {
namespace {

constexpr std::streamoff MAX_FILE_BYTES = 4 << 20;
constexpr const char* LEVEL_NAMES[] = {"debug", "info", "warning", "error", "failure"};

struct Sinks {
    std::recursive_mutex mutex;
    Level terminalLevel = Level::Warning;
    std::ofstream file;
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
    if (sinks.file.is_open() && sinks.file.tellp() < MAX_FILE_BYTES)
        sinks.file << line << std::flush;
    for (const auto* listener : sinks.listeners)
        (*listener)(level, message);
}

void SetTerminalLevel(Level level) {
    const std::lock_guard lock(TheSinks().mutex);
    TheSinks().terminalLevel = level;
}

void OpenFile(const std::filesystem::path& path) {
    const std::lock_guard lock(TheSinks().mutex);
    std::error_code noEarlierRun;
    std::filesystem::rename(path, path.string() + ".previous", noEarlierRun);
    TheSinks().file = std::ofstream(path);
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
