#pragma once

#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// Runs a shell script of the desktop from the developers' tools, with its output in the log. Only a development build
/// runs anything; in any other the call is refused with a warning, and no command can be started through it.
class RunTerminal : public QelSingleton<RunTerminal> {
public:
    /// Runs "sh" with these arguments, split at blanks, and waits for it to end.
    void RunShell(const std::string& pathWithArgs);
};

} // namespace zorbel
