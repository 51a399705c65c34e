#pragma once

#include <filesystem>

/// Where the game keeps its files: the XDG folders, or all in one folder when the command line names one.
namespace zorbel::Paths {

/// Puts the saved game and the settings file in `folder`. Call it before anything is read.
void Override(const std::filesystem::path& folder);

/// The persistent data folder: the saved game, downloads and the state of the local services. May not exist yet.
std::filesystem::path Data();
std::filesystem::path Config();
/// Where pictures that the player keeps are saved: the desktop's pictures folder, or "pictures" in the chosen folder.
std::filesystem::path Pictures();

} // namespace zorbel::Paths
