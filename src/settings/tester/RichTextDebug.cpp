#include "settings/tester/RichTextDebug.h"

#include "foundation/QelLog.h"

namespace zorbel {

std::string RichTextDebug::Wrap(std::string_view message, int size, std::optional<Color> colour) {
    const Color c = colour.value_or(Color(0, 0, 0, 1));
    const auto byte = [](float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}><size={}>{}</size></color>", byte(c.r), byte(c.g), byte(c.b), size,
                       message);
}

void RichTextDebug::Log(std::string_view message) {
    QelLog::Info(message);
}

void RichTextDebug::Log(std::string_view message, const Object* /*context*/) {
    Log(message);
}

void RichTextDebug::Log(std::string_view message, int size) {
    Log(Wrap(message, size, std::nullopt));
}

void RichTextDebug::Log(std::string_view message, int size, Color colour) {
    Log(Wrap(message, size, colour));
}

void RichTextDebug::Log(std::string_view message, int size, Color colour, const Object* context) {
    Log(Wrap(message, size, colour), context);
}

} // namespace zorbel
