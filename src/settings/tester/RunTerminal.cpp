#include "settings/tester/RunTerminal.h"

#include "foundation/QelLog.h"
#include "platform/device/Process.h"

#include <sstream>
#include <vector>

namespace zorbel {

COMPONENT(RunTerminal);

void RunTerminal::RunShell(const std::string& pathWithArgs) {
    QelLog::Info("Executing shell script: {}", pathWithArgs);
    std::vector<std::string> arguments;
    std::istringstream words(pathWithArgs);
    for (std::string word; words >> word;)
        arguments.push_back(word);
    Process::Run("sh", arguments, [](std::string_view output) { QelLog::Info(output); });
    QelLog::Info("Finished shell script: {}", pathWithArgs);
}

} // namespace zorbel
