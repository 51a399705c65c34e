/*
 * Offers one static log whose threshold is shared by the whole program. Each public call fixes a
 * level and goes to one of two private Write overloads: finished text directly, or a format with
 * its arguments packed, which is turned into text only if the level is on. The format overloads
 * take at least one argument, so a lone string is never parsed as a format and may contain braces.
 */
#pragma once

#include "platform/core/Log.h"

#include "platform/core/Enum.h"
#include "platform/scene/Ref.h"

#include <atomic>
#include <exception>
#include <string_view>

namespace zorbel {

class SceneObject;

/// The game's levelled log, for any thread. Each operation takes a finished message, or a format with its arguments:
/// `QelLog::Info("Level {} won", level)`.
class QelLog {
public:
    // The order is the severity, and IsOn compares by it. NONE stands apart at 10, above every
    // message level, so as a threshold it silences them all.
    MEMBER_ENUM(LoggingLevel, DEBUG, INFO, WARNING, ERROR, EXCEPTION, NONE = 10);

    static void SetLoggingLevel(LoggingLevel level) { loggingLevel = level; }
    // With the threshold at WARNING, INFO is dropped while WARNING and ERROR pass.
    static bool IsOn(LoggingLevel level) { return loggingLevel <= level; }

    static void Dbg(std::string_view message) { Write(LoggingLevel::DEBUG, message); }
    /// Follows the message with the object's name, if it still lives.
    static void Dbg(std::string_view message, Ref<SceneObject> context);
    static void Info(std::string_view message) { Write(LoggingLevel::INFO, message); }
    static void Warn(std::string_view message) { Write(LoggingLevel::WARNING, message); }
    static void Error(std::string_view message) { Write(LoggingLevel::ERROR, message); }
    static void Exception(const std::exception& exception) { Write(LoggingLevel::EXCEPTION, exception.what()); }

    // The constraint leaves a call with a message and an object to the overload above, which
    // appends the object's name; otherwise the object would be taken as a format argument.
    template <class First, class... Rest>
        requires(!std::is_convertible_v<const First&, Ref<SceneObject>>)
    static void Dbg(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        // The packed arguments only refer to the caller's values, so Write must use them before it
        // returns and not keep them.
        Write(LoggingLevel::DEBUG, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Write(LoggingLevel::INFO, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Warn(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Write(LoggingLevel::WARNING, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Write(LoggingLevel::ERROR, format, fmt::make_format_args(first, rest...));
    }

private:
    static void Write(LoggingLevel level, std::string_view message);
    static void Write(LoggingLevel level, fmt::string_view format, fmt::format_args arguments);

    // Atomic, because any thread may test the level while another changes it.
    static inline std::atomic<LoggingLevel> loggingLevel = LoggingLevel::INFO;
};

} // namespace zorbel
