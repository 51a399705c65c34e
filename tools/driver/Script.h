#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Value.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel::driver {

/// Ends the run; the driver adds the line.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One word of a command. The conversions throw `CommandFailed`.
struct Word {
    std::string text;
    bool isQuoted = false;

    double AsNumber() const;
    /// `12`, `0.5`, `true` or `"text"`.
    Value AsValue() const;
    /// `+6h`, `-90s`, `+2d`, `+50m`.
    TimeSpan AsSpan() const;
    /// True for `on`, false for `off`.
    bool AsSwitch() const;
};

struct Line {
    int number = 0;
    std::string text;
    std::vector<Word> words;
};

/// The lines that hold a command. Within quotes, a backslash makes the next character plain.
std::vector<Line> ParseScript(std::string_view script);

} // namespace zorbel::driver
