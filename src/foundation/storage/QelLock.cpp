/*
 * Looks a flag up with find, so asking about an unknown name adds nothing.
 */
#include "foundation/storage/QelLock.h"

namespace zorbel {

COMPONENT(QelLock);

bool QelLock::IsLocked(const std::string& lockName, bool defaultVal) const {
    const auto found = lockMap.find(lockName);
    return found == lockMap.end() ? defaultVal : found->second;
}

} // namespace zorbel
