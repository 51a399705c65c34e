#pragma once

#include "platform/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace zorbel::driver {

/// Watches the log for caught failures, and for errors that the script has not announced.
class LogWatch {
public:
    LogWatch();

    /// From now on errors that hold this text are allowed, and one of them must come.
    void Expect(std::string text);
    /// From now on errors that hold this text are allowed, whether or not one comes.
    void Allow(std::string text);
    /// These throw `CommandFailed`.
    void CheckForProblems();
    void CheckExpectedHaveCome();

private:
    struct Expected {
        std::string text;
        bool hasCome = false;
    };

    void Hear(Log::Level level, std::string_view message);

    std::mutex mutex;
    std::vector<Expected> expected;
    std::vector<std::string> problems;
    Log::Listener listener;
};

} // namespace zorbel::driver
