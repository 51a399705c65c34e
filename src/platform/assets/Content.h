#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The built content on disk: one folder for each bundle.
namespace zorbel::Content {

inline constexpr std::string_view DEFAULT_BUNDLE = "resources";

/// Unless one was set: "content" beside the program, or "../share/zorbel" from it when installed.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

/// The names of all bundles, the default one first.
const std::vector<std::string>& Bundles();

/// The file at `path` (with its extension) in the first bundle that has it.
std::optional<std::filesystem::path> Find(std::string_view path);
/// The file in that bundle.
std::optional<std::filesystem::path> Find(std::string_view bundle, std::string_view path);

/// The bytes of a file; none if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

} // namespace zorbel::Content
