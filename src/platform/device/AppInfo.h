#pragma once

#include <string>

/// Facts of this build of the game.
namespace zorbel::AppInfo {

inline constexpr const char* NAME = "Zorbel";
inline constexpr const char* IDENTIFIER = "com.qel.zorbel";
inline constexpr const char* VERSION = "7.0.0";
inline constexpr int BUILD_VERSION = 70000;

/// When the program was linked, in the form "2026-01-15T12:00:00".
std::string BuildTime();
bool IsDebugBuild();

} // namespace zorbel::AppInfo
