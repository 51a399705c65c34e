#include "settings/tester/RunTerminal.h"

#include "foundation/QelLog.h"
#include "platform/device/Process.h"

#include <sstream>
#include <vector>

namespace zorbel {

COMPONENT(RunTerminal);

#ifdef ZORBEL_DEVELOPMENT

void RunTerminal::RunShell(const std::string& pathWithArgs) {
    QelLog::Info("Executing shell script: {}", pathWithArgs);
    std::vector<std::string> arguments;
    std::istringstream words(pathWithArgs);
    for (std::string word; words >> word;)
        arguments.push_back(word);
    Process::Run("sh", arguments, [](std::string_view output) { QelLog::Info(output); });
    QelLog::Info("Finished shell script: {}", pathWithArgs);
}

#else

void RunTerminal::RunShell(const std::string& pathWithArgs) {
    QelLog::Warn("Shell scripts run in development builds only, so {} was not run", pathWithArgs);
}

#endif

} // namespace zorbel
