#pragma once

#include "foundation/QelLog.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Sets the level of the game's log from its scene on.
class QelLoggingLevel : public Component {
public:
    QelLog::LoggingLevel level = QelLog::LoggingLevel::DEBUG;
    FIELDS(level)

protected:
    void OnStart() override;
};

} // namespace zorbel
