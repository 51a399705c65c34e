#pragma once

#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// What every fuzz target shares. Each defines LLVMFuzzerTestOneInput, which must return 0 and may only stop the run by
// a crash or a sanitizer's report.

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers log every bad line they skip; at millions of inputs that would be most of the work.
    zorbel::Log::SetTerminalLevel(zorbel::Log::Level::Failure);
    return 0;
}

namespace zorbel::fuzzing {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace zorbel::fuzzing
