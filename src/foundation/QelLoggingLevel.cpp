/*
 * Overwrites the one shared log threshold at start, so the last such component to start wins.
 */
#include "foundation/QelLoggingLevel.h"

namespace zorbel {

COMPONENT(QelLoggingLevel);

void QelLoggingLevel::OnStart() {
    QelLog::SetLoggingLevel(level);
}

} // namespace zorbel
