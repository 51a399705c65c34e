#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorbel::test {

/// The managers and much of the game's state are static, so a test leaves the next one a game that has already run.
/// When the command line selects more than one test, this runs each in a new process of this program, one after
/// another, shuffled and repeated as the flags ask, and answers the exit code. None when the selection is a single
/// test, a listing or a death test's own process: then the tests run here. Call it after `InitGoogleTest`, with the
/// arguments from before it.
std::optional<int> RunEachTestAlone(const std::vector<std::string>& arguments);

} // namespace zorbel::test
