#pragma once

#include <string>

namespace zorbel {

/// The calls that led here, innermost first, one to a line. Any thread may ask.
std::string CurrentStackTrace();

} // namespace zorbel
