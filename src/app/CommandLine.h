#pragma once

#include "app/Application.h"

#include <span>
#include <string>
#include <string_view>

namespace zorbel {

/// What the game was asked to do.
struct CommandLine {
    Application::Options options;
    /// When not empty, all that is wanted is to print this.
    std::string answer;

    /// Takes the arguments without the program's name. Throws `std::invalid_argument` with one line for the user.
    static CommandLine Parse(std::span<const char* const> arguments);
    /// Reads "720x1280". Throws like `Parse`.
    static Vec2i ParseSize(std::string_view text);
};

} // namespace zorbel
