#pragma once

#include "driver/Driver.h"
#include "platform/ui/UiEvents.h"

#include <fmt/format.h>

#include <string>

namespace zorbel::test {

/// The rectangle on the screen of the first visible object whose path ends so; empty when none is in view.
inline Rect ShownRect(const char* path) {
    const auto found = driver::Driver::FindVisible({path});
    return found.empty() ? Rect{} : UiEvents::ScreenRect(*found[0]);
}

/// A rectangle as its two corners, for a failure's message.
inline std::string Corners(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.Min().x, rect.Min().y, rect.Max().x, rect.Max().y);
}

} // namespace zorbel::test
