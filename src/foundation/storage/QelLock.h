#pragma once

#include "foundation/QelSingleton.h"

#include <map>
#include <string>

namespace zorbel {

/// Named flags that last until the game ends. A name that was never locked or released answers the caller's default.
class QelLock : public QelSingleton<QelLock> {
public:
    /// Does nothing; calling it makes the instance.
    void Initialize() {}

    void Lock(const std::string& lockName) { lockMap[lockName] = true; }
    void Release(const std::string& lockName) { lockMap[lockName] = false; }
    bool IsLocked(const std::string& lockName, bool defaultVal) const;
    bool IsOpen(const std::string& lockName, bool defaultVal) const { return !IsLocked(lockName, !defaultVal); }

private:
    std::map<std::string, bool> lockMap;
};

} // namespace zorbel
