#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The optional file "settings.json" in Paths::Config(): one JSON object of texts, which holds host names, addresses
/// and keys. Without it the game opens no network connection. docs/data.md lists the names.
namespace zorbel::SettingsFile {

std::filesystem::path Path();
/// Reads the file if there is one. A broken one is left as it is and the game goes on without it, with a warning.
void Load();

std::string Get(std::string_view name, std::string_view fallback = {});
/// Changes a setting for this run only.
void Set(std::string_view name, std::string_view text);

} // namespace zorbel::SettingsFile
