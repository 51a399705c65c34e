/*
 * Locates the built content on disk and reads its files. The root folder is worked out on first
 * use and scanned once for bundles, and both results are kept until SetRoot replaces the root. A
 * search tries the bundles in their order, so the first one that has the file wins.
 */
#include "platform/assets/Content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zorbel::Content {
namespace {

namespace fs = std::filesystem;

fs::path root;
std::vector<std::string> bundles;

fs::path DefaultRoot() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/zorbel";
    // The installed folder is taken only if it exists and the one beside the program does not. A
    // program in /usr/bin would use /usr/share/zorbel.
    return !fs::is_directory(programFolder / "content", error) && fs::is_directory(installed, error)
               ? installed
               : programFolder / "content";
}

bool StaysInside(const fs::path& path) {
    // Whole path components are compared, so "a/../b" is refused while "a..b" passes.
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

} // namespace

const fs::path& Root() {
    if (root.empty())
        root = DefaultRoot();
    return root;
}

void SetRoot(fs::path folder) {
    root = std::move(folder);
    // The list came from the old root; clearing it makes Bundles scan the new one.
    bundles.clear();
}

const std::vector<std::string>& Bundles() {
    if (bundles.empty()) {
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(Root(), missing))
            if (entry.is_directory() && entry.path().filename() != DEFAULT_BUNDLE)
                bundles.push_back(entry.path().filename());
        std::ranges::sort(bundles);
        // Added after sorting to stay in front, and added even when the scan found nothing, so the
        // list is never empty.
        bundles.emplace(bundles.begin(), DEFAULT_BUNDLE);
    }
    return bundles;
}

std::optional<fs::path> Find(std::string_view path) {
    for (const std::string& bundle : Bundles())
        if (auto file = Find(bundle, path))
            return file;
    return std::nullopt;
}

std::optional<fs::path> Find(std::string_view bundle, std::string_view path) {
    const fs::path inner = fs::path(bundle) / path;
    std::error_code missing;
    return StaysInside(inner) && fs::exists(Root() / inner, missing) ? std::optional(Root() / inner) : std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

} // namespace zorbel::Content
