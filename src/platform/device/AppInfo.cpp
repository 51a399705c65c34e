#include "platform/device/AppInfo.h"

#include "platform/core/DateTime.h"

#include <sys/stat.h>

namespace zorbel::AppInfo {

std::string BuildTime() {
    // Read from the program's file, since a time stamp in the source would defeat the compiler cache.
    struct stat program{};
    stat("/proc/self/exe", &program);
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(program.st_mtime)).ToString("s");
}

bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

} // namespace zorbel::AppInfo
