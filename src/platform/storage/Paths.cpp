/*
 * Works out each folder anew at every call, from the chosen folder or else the environment, and
 * makes none of them.
 */
#include "platform/storage/Paths.h"

#include <cstdlib>
#include <optional>

namespace zorbel::Paths {
namespace {

std::optional<std::filesystem::path> chosenFolder;

std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
    if (chosenFolder)
        return *chosenFolder;
    // An empty or relative value is passed over: "/srv" gives "/srv/zorbel", while "srv" falls
    // back to HOME.
    if (const char* base = std::getenv(variable); base && base[0] == '/')
        return std::filesystem::path(base) / "zorbel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome / "zorbel";
}

} // namespace

void Override(const std::filesystem::path& folder) {
    // Made absolute at once, so a later change of working folder cannot move it.
    chosenFolder = std::filesystem::absolute(folder);
}
std::filesystem::path Data() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}
std::filesystem::path Config() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}
std::filesystem::path Pictures() {
    if (chosenFolder)
        return *chosenFolder / "pictures";
    if (const char* folder = std::getenv("XDG_PICTURES_DIR"); folder && folder[0] == '/')
        return std::filesystem::path(folder) / "Zorbel";
    const char* home = std::getenv("HOME");
    // Without HOME this is "./Pictures/Zorbel", under the working folder.
    return std::filesystem::path(home ? home : ".") / "Pictures" / "Zorbel";
}

} // namespace zorbel::Paths
