#include "platform/core/StackTrace.h"

#include <cstdint>
#include <dlfcn.h>
#include <execinfo.h>
#include <filesystem>
#include <fmt/core.h>

namespace zorbel {

std::string CurrentStackTrace() {
    constexpr int MAX_FRAMES = 32;
    void* frames[MAX_FRAMES];
    const int count = backtrace(frames, MAX_FRAMES);
    // A module and an offset, as addr2line takes them, name a call alike in every run and without the player's folders.
    std::string trace;
    for (int frame = 1; frame < count; ++frame) {
        Dl_info module{};
        if (dladdr(frames[frame], &module) != 0)
            trace += fmt::format("{}+{:#x}\n", std::filesystem::path(module.dli_fname).filename().string(),
                                 reinterpret_cast<std::uintptr_t>(frames[frame]) -
                                     reinterpret_cast<std::uintptr_t>(module.dli_fbase));
    }
    return trace;
}

} // namespace zorbel
