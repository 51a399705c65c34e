// Turns content/art/<atlas>/*.svg and the system's country flags into atlas pages and one sprite index.

#include "AtlasPacker.h"
#include "PictureCache.h"
#include "content/common/ContentStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace zorbel::content {
namespace {

namespace fs = std::filesystem;

/// Raise it when the same sources should give other output.
constexpr std::string_view FORMAT_VERSION = "1";
/// Raise it when the same pictures should be laid out otherwise on the pages.
constexpr std::string_view PACKING_VERSION = "3";
constexpr const char* FLAG_FOLDER = "/usr/share/iso-flags-svg/country-4x3";

// One atlas on its way through BuildArt: FindSources fills the sources and the stamp, the drawing
// jobs the pictures, and Pack the lines, unless the old index already holds them.
struct Atlas {
    std::vector<SpriteSource> sources;
    std::vector<std::vector<SpritePicture>> pictures; // By source; empty while the built atlas is current.
    std::string stamp;                                // Its first line in the index, which sums up its sources.
    std::string lines;
};
using Atlases = std::map<std::string, Atlas>;

std::uint64_t Hash(const std::string& text) {
    return std::hash<std::string>{}(text);
}

std::string ReadIfPresent(const fs::path& file) {
    return fs::exists(file) ? ReadFile(file) : "";
}

SpriteSource ReadSource(const fs::path& path, const std::string& palette, const std::string& flagName = "") {
    SpriteSource source{path, ReadFile(path), flagName};
    // The palette is part of the key, so an edit to it changes the stamp of each atlas drawn from
    // the art folder. Flags are keyed with an empty palette and keep theirs.
    source.key = Hash(fmt::format("{}\n{}\n{}\n{}", FORMAT_VERSION, flagName, palette, source.text));
    return source;
}

Atlases FindSources(const fs::path& art, const std::string& palette) {
    Atlases atlases;
    for (const fs::directory_entry& folder : fs::directory_iterator(art))
        if (folder.is_directory())
            for (const fs::path& file : ListFiles(folder, ".svg"))
                atlases[folder.path().filename()].sources.push_back(ReadSource(file, palette));
    for (const fs::path& file : ListFiles(FLAG_FOLDER, ".svg"))
        atlases["flags"].sources.push_back(ReadSource(file, "", "Flags/" + file.stem().string()));

    for (auto& [name, atlas] : atlases) {
        std::string keys;
        for (const SpriteSource& source : atlas.sources)
            keys += fmt::format("{} {}\n", source.path.filename().string(), source.key);
        // ListFiles sorts, so the keys come in the same order on each run, and adding, renaming or
        // editing a file gives another stamp. A hash of 255 is written as 00000000000000ff; the
        // closing line break lets LinesIn match the header to its end.
        atlas.stamp = fmt::format("atlas\t{}\t{:016x}\n", name, Hash(fmt::format("{}\n{}", PACKING_VERSION, keys)));
    }
    return atlases;
}

void RunAll(const std::vector<std::function<void()>>& jobs) {
    ForEachInParallel(jobs.size(), [&](std::size_t i) { jobs[i](); });
}

// Must run after the drawing jobs, as it relies on pictures[i] holding what sources[i] gave.
void Pack(const std::string& name, Atlas& atlas, const fs::path& output) {
    std::vector<SpritePicture> pictures;
    for (std::size_t i = 0; i < atlas.sources.size(); ++i) {
        for (SpritePicture& picture : atlas.pictures[i]) {
            picture.file = name + "/" + atlas.sources[i].path.filename().string();
            pictures.push_back(std::move(picture));
        }
    }
    atlas.lines = WriteAtlas(name, pictures, output);
}

/// The lines that the last build wrote for the atlas, if it had the same sources.
std::optional<std::string> LinesIn(const std::string& index, const Atlas& atlas) {
    const std::size_t stamp = index.find(atlas.stamp);
    if (stamp == std::string::npos)
        return std::nullopt;
    const std::size_t first = stamp + atlas.stamp.size();
    // Starts at the line break that ends the stamp, so that an atlas without lines meets the next
    // header at once. With a stamp of 30 characters at 0, first is 30: a break found at 29 gives 0
    // characters, one at 69 gives 40, its own break included.
    const std::size_t next = index.find("\natlas\t", first - 1);
    return next == std::string::npos ? index.substr(first) : index.substr(first, next + 1 - first);
}

/// Calls `visit` with the kind, the name and the following field of each line of the index.
void ForEachEntry(const std::string& index, auto visit) {
    // Each line needs at least two tabs, since the search for a tab would otherwise run on into
    // the next line. Header lines are visited too, as kind "atlas", so visitors must look at the
    // kind.
    std::istringstream lines(index);
    for (std::string kind, name, rest;
         std::getline(lines, kind, '\t') && std::getline(lines, name, '\t') && std::getline(lines, rest);)
        visit(kind, name, rest.substr(0, rest.find('\t')));
}

void CheckNamesAreUnique(const std::string& index) {
    std::map<std::string, std::string> files;
    std::vector<std::string> failures;
    // The index spans all atlases, so a sprite's name may occur only once among all of them.
    // emplace keeps the first file, which the message then names for each later one.
    ForEachEntry(index, [&](const std::string& kind, const std::string& name, const std::string& file) {
        if (kind == "sprite" && !files.emplace(name, file).second)
            failures.push_back(fmt::format("content/art/{}: sprite {} is also in {}", file, name, files[name]));
    });
    if (!failures.empty())
        throw std::runtime_error(fmt::to_string(fmt::join(failures, "\n")));
}

void RemoveUnusedPages(const std::string& index, const fs::path& output) {
    std::set<std::string> used;
    ForEachEntry(index, [&](const std::string& kind, const std::string& name, const std::string&) {
        if (kind == "page")
            used.insert(name);
    });
    for (const fs::directory_entry& entry : fs::directory_iterator(output))
        if (entry.path().extension() == ".page" && !used.contains(entry.path().filename()))
            fs::remove(entry.path());
}

void BuildArt(const Folders& folders) {
    const fs::path art = folders.source / "art";
    const fs::path output = folders.output / "resources/art";
    const fs::path indexFile = output / "sprites.index";
    const std::string oldIndex = ReadIfPresent(indexFile);
    const std::string palette = ReadIfPresent(art / "palette.svg");
    Atlases atlases = FindSources(art, palette);

    std::vector<std::function<void()>> drawing, packing;
    for (auto& [name, atlas] : atlases) {
        if (auto lines = LinesIn(oldIndex, atlas)) {
            atlas.lines = *lines;
            continue;
        }
        atlas.pictures.resize(atlas.sources.size());
        // i is copied because the counter is gone when the job runs; atlas refers to a map
        // element, which stays where it is.
        for (std::size_t i = 0; i < atlas.sources.size(); ++i)
            drawing.push_back([&, i] { atlas.pictures[i] = RasteriseCached(atlas.sources[i], palette); });
        packing.push_back([&] { Pack(name, atlas, output); });
    }
    // A drawing that fails throws here, once the others are done, while the old index and pages
    // are still untouched.
    RunAll(drawing);
    // Should packing be cut short, no index is left to describe pages that have changed.
    fs::remove(indexFile);
    RunAll(packing);

    std::string index;
    // The map's order makes the index the same for the same sources, and each stamp stands right
    // before its lines, where LinesIn looks for them.
    for (const auto& [name, atlas] : atlases)
        index += atlas.stamp + atlas.lines;
    WriteFile(indexFile, index);
    RemoveUnusedPages(index, output);
    PrunePictureCache();
    // Comes last and covers reused lines too, so a repeated name fails again on the next run,
    // though nothing needs drawing then.
    CheckNamesAreUnique(index);
}

} // namespace
} // namespace zorbel::content

int main(int argc, char** argv) {
    return zorbel::content::RunStep(argc, argv, zorbel::content::BuildArt);
}
