/*
 * Turns the program's arguments into options, or into a text to print instead of playing. `Parse`
 * walks the arguments once and lets an option take its value from behind an equals sign or from
 * the next argument. Bad input leaves as an exception whose message is meant for the user.
 */
#include "app/CommandLine.h"

#include "platform/device/AppInfo.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace zorbel {
namespace {

constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 4096;

constexpr const char* HELP = R"(Usage: zorbel [OPTION]...
A bubble shooter. Aim with the mouse or a finger; Escape goes back; F11 toggles full screen.

  --data DIR    keep the saved game and the settings in DIR
  --size WxH    lay the game out for a screen of that size (default 1080x1920);
                the window is made smaller if it would not fit
  --help        show this text
  --version     show the version
)";

// The whole text must be a number: "720px" stops early and an empty or overflowing text gives an
// error. Both limits are allowed themselves.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end != text.data() + text.size() || side < SMALLEST_SIDE || side > LARGEST_SIDE)
        return std::nullopt;
    return side;
}

} // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Without an equals sign, `find` gives `npos` and the option is the whole argument;
        // "--size=720x1280" gives "--size".
        const std::string_view option = argument.substr(0, argument.find('='));
        const auto takeValue = [&] {
            std::string_view value;
            // "--data=" therefore fails as empty and does not reach for the next argument.
            if (option != argument)
                value = argument.substr(option.size() + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            if (value.empty())
                throw std::invalid_argument(fmt::format("{} needs a value; see --help.", option));
            return value;
        };
        if (argument == "--help" || argument == "-h")
            line.answer = HELP;
        else if (argument == "--version")
            line.answer = fmt::format("{} {}\n", AppInfo::NAME, AppInfo::VERSION);
        else if (option == "--data")
            line.options.dataFolder = takeValue();
        else if (option == "--size")
            line.options.size = ParseSize(takeValue());
        else
            throw std::invalid_argument(fmt::format("Unknown option \"{}\"; see --help.", argument));
    }
    return line;
}

Vec2i CommandLine::ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = ParseSide(text.substr(0, cross));
    // Without an "x" the width is read from the whole text, and the missing height rejects it. In
    // "720x1280x2" the height is "1280x2", which fails too.
    const auto height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (!width || !height)
        throw std::invalid_argument(
            fmt::format("--size cannot be \"{}\"; give one like 720x1280, each side from {} to {}.", text,
                        SMALLEST_SIDE, LARGEST_SIDE));
    return {*width, *height};
}

} // namespace zorbel
