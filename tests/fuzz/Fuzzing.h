#pragma once

#include "foundation/storage/QelJsonConvert.h"
#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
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

/// Reads the text as the game reads a stored record of type T, and hands what it read to `use`, which does with it
/// what the game's code does. A record that reads is written and read back as the same record.
template <class T, class Use>
void ReadRecord(std::string_view text, Use use) {
    std::optional<T> read = QelJsonConvert::DeserializeObject<std::optional<T>>(text);
    if (!read)
        return;
    const std::string written = QelJsonConvert::Serialize(*read);
    const auto again = QelJsonConvert::DeserializeObject<std::optional<T>>(written);
    if (!again || QelJsonConvert::Serialize(*again) != written)
        std::abort();
    use(*read);
}

template <class T>
void ReadRecord(std::string_view text) {
    ReadRecord<T>(text, [](const T&) {});
}

} // namespace zorbel::fuzzing
