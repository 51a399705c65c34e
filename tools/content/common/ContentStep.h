#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// What the steps of the content build share. A step reports bad content by throwing.
namespace zorbel::content {

struct Folders {
    /// The authored `content/`.
    std::filesystem::path source;
    /// The built content, with a folder for each bundle.
    std::filesystem::path output;
};

/// The body of a step's `main`: reads the command line, runs the step and prints what it threw.
int RunStep(int argc, char** argv, const std::function<void(const Folders&)>& step);

/// The files in and below the folder, sorted; of any kind for an empty extension (".svg").
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});
/// Whether the output is missing, or older than one of the inputs or than the running step.
bool IsStale(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs);
std::string ReadFile(const std::filesystem::path& file);
/// Makes the folders it needs, and never leaves half a file.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Runs `work(0)` to `work(count - 1)` on all cores, and throws the messages of all that threw.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// Throws `DataError`, naming `sourceName` and the line.
Value ParseYaml(const std::string& text, std::string_view sourceName);

} // namespace zorbel::content
