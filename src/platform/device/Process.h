#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Runs another program of the desktop, for the developers' tools.
namespace zorbel::Process {

/// Runs `program`, found on the path, with these arguments as they are: no shell reads them. Its standard output goes
/// to `output` as it comes, a piece at a time; the call returns once the program has ended, with its exit status, or -1
/// when it could not be started.
int Run(const std::string& program, const std::vector<std::string>& arguments,
        const std::function<void(std::string_view)>& output);

} // namespace zorbel::Process
