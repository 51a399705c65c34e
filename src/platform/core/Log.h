#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

/// The engine's log. Any thread may write to it.
namespace zorbel::Log {

/// `Failure` is a fault of the program that the loop caught; it fails every test and driver run.
enum class Level { Debug, Info, Warning, Error, Failure };

void Write(Level level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Messages below this level stay off the terminal. The default is `Warning`.
void SetTerminalLevel(Level level);
/// Keeps the messages from now on, up to a bounded number, for the file that `OpenFile` opens later, so that it also
/// tells what happened before it could be opened.
void HoldForFile();
/// Also writes every message to this file, up to a bounded size, beginning with those held for it. The previous run's
/// file is kept beside it.
void OpenFile(const std::filesystem::path& path);

/// Sees every message while it lives, on the thread that wrote it.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback;
};

} // namespace zorbel::Log
