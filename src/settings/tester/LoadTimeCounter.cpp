#include "settings/tester/LoadTimeCounter.h"

#include "foundation/QelLog.h"
#include "platform/scene/Time.h"

namespace zorbel {

COMPONENT(LoadTimeCounter);

void LoadTimeCounter::StartTime() {
    QelLog::Warn("--Start----");
    start = static_cast<float>(Time::Real());
}

void LoadTimeCounter::StopTime() {
    QelLog::Warn("Time taken = {}", static_cast<float>(Time::Real()) - start);
}

} // namespace zorbel
