/*
 * Drops messages below the threshold and hands the rest to the platform's log.
 */
#include "foundation/QelLog.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace zorbel {

void QelLog::Dbg(std::string_view message, Ref<SceneObject> context) {
    Dbg("{}{}", message, context ? std::string_view(context->name) : "");
}

void QelLog::Write(LoggingLevel level, std::string_view message) {
    using Kind = Log::Level;
    // Indexed by level, DEBUG 0 to EXCEPTION 4, so exceptions come out as errors. NONE (10) lies
    // past the end and serves only as a threshold.
    constexpr Kind KINDS[] = {Kind::Debug, Kind::Info, Kind::Warning, Kind::Error, Kind::Error};
    if (IsOn(level))
        Log::Write(KINDS[static_cast<int>(level)], message);
}

// Tests the level before formatting, so a message that is off costs no text building.
void QelLog::Write(LoggingLevel level, fmt::string_view format, fmt::format_args arguments) {
    if (IsOn(level))
        Write(level, fmt::vformat(format, arguments));
}

} // namespace zorbel
