#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

class Object;

/// Log lines in colour and size, in the rich-text tags that the log viewer reads.
class RichTextDebug {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view message, const Object* context);
    static void Log(std::string_view message, int size);
    static void Log(std::string_view message, int size, Color colour);
    static void Log(std::string_view message, int size, Color colour, const Object* context);

    /// The message in its tags; black without a colour.
    static std::string Wrap(std::string_view message, int size, std::optional<Color> colour);
};

} // namespace zorbel
