// The sound step: renders the scores and effect recipes of content/sound/<bundle>/ to <bundle>/<name>.ogg.

#include "Recipe.h"
#include "Score.h"

#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

/// Part of every cache key. Raise it with any change that makes the same source sound different.
constexpr const char* RENDERER_REVISION = "1";

// One sound to build. The source is the text handed to render and also what the cache key is made
// of, so it has to hold everything about the clip that shapes the sound; the origin only serves
// error messages.
struct Clip {
    fs::path origin;
    fs::path output;
    std::string source;
    Samples (*render)(const std::string& source, const fs::path& scratch);
};

std::string ReadFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// Music comes first, as it takes longest.
std::vector<Clip> ListClips(const fs::path& sources, const fs::path& content) {
    std::vector<Clip> clips;
    for (const fs::path& file : fs::recursive_directory_iterator(sources)) {
        const fs::path bundle = content / file.parent_path().filename();
        if (file.extension() == ".abc")
            clips.insert(clips.begin(), {file, bundle / (file.stem().string() + ".ogg"), ReadFile(file), RenderMusic});
        if (file.extension() != ".yaml")
            continue;
        try {
            // Each top-level key is a clip of its own. Its source is its own value alone, so
            // editing one effect leaves the others in the cache.
            for (const auto& effect : YAML::LoadFile(file))
                clips.push_back(
                    {file, bundle / (effect.first.Scalar() + ".ogg"), YAML::Dump(effect.second), RenderEffect});
        } catch (const YAML::Exception& error) {
            throw std::runtime_error(file.string() + ": " + error.what());
        }
    }
    // Names have to be unique across bundles, not just within one. Build also relies on this to
    // keep the cached files and scratch folders of its threads apart.
    std::set<fs::path> names;
    for (const Clip& clip : clips)
        if (!names.insert(clip.output.stem()).second)
            throw std::runtime_error(clip.origin.string() + ": another clip is named " + clip.output.stem().string());
    return clips;
}

/// Renders are kept outside the checkout, so that each is made once on a machine.
fs::path CacheFolder(const fs::path& content) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const fs::path folder =
        (cache && *cache ? fs::path(cache) : fs::path(home ? home : "") / ".cache") / "zorbel/sound";
    // A failure here is not fatal: the check below notices a folder that is missing or read-only,
    // and a sound-cache folder beside the built content takes its place.
    std::error_code failure;
    fs::create_directories(folder, failure);
    return access(folder.c_str(), W_OK) == 0 ? folder : content.parent_path() / "sound-cache";
}

void Build(const Clip& clip, const fs::path& cache) {
    const std::string key = std::to_string(std::hash<std::string>()(RENDERER_REVISION + clip.source));
    const fs::path cached = cache / (clip.output.stem().string() + "-" + key + ".ogg");
    if (!fs::exists(cached)) {
        // The process number keeps two builds that run at once out of each other's files. The
        // folder lies beside the cached file, so that the rename below stays within one file
        // system.
        const fs::path scratch = cached.string() + "." + std::to_string(getpid());
        fs::create_directories(scratch);
        try {
            clip.render(clip.source, scratch).WriteOgg(scratch / "clip.ogg");
            // The finished file takes its cached name in one step, so an interrupted render does
            // not pass for a complete one.
            fs::rename(scratch / "clip.ogg", cached);
        } catch (...) {
            fs::remove_all(scratch);
            throw;
        }
        fs::remove_all(scratch);
    }
    fs::create_directories(clip.output.parent_path());
    // A missing output reads as empty and so differs; an equal one is left alone, which keeps its
    // modification time.
    if (ReadFile(cached) != ReadFile(clip.output))
        fs::copy_file(cached, clip.output, fs::copy_options::overwrite_existing);
}

bool BuildAll(const std::vector<Clip>& clips, const fs::path& cache) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        // Each fetch of next hands out an index once, so no clip is built by two threads.
        for (size_t i = next++; i < clips.size(); i = next++) {
            try {
                Build(clips[i], cache);
            } catch (const std::exception& error) {
                // A failed clip does not stop the others, so one run reports each that fails. The
                // message goes out as one string, since other threads may be writing too.
                std::cerr << clips[i].origin.string() + ": " + clips[i].output.stem().string() + ": " + error.what() +
                                 "\n";
                succeeded = false;
            }
        }
    };
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::thread& worker : workers)
        worker = std::thread(work);
    for (std::thread& worker : workers)
        worker.join();
    return succeeded;
}

/// A clip whose source is gone must not go on answering to its name.
void RemoveOrphans(const std::vector<Clip>& clips, const fs::path& content) {
    for (const fs::directory_entry& bundle : fs::directory_iterator(content)) {
        if (!bundle.is_directory())
            continue;
        // Paths are compared as they are spelled, which works because both sides start from the
        // same content path.
        for (const fs::path& file : fs::directory_iterator(bundle))
            if (file.extension() == ".ogg" && std::ranges::find(clips, file, &Clip::output) == clips.end())
                fs::remove(file);
    }
}

} // namespace
} // namespace zorbel

int main(int argc, char** argv) {
    using namespace zorbel;
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " CONTENT BUILT_CONTENT\n";
        return EXIT_FAILURE;
    }
    try {
        const std::vector<Clip> clips = ListClips(fs::path(argv[1]) / "sound", argv[2]);
        // Orphans are removed only after every clip has been built, so a failed run deletes no old
        // output.
        if (!BuildAll(clips, CacheFolder(argv[2])))
            return EXIT_FAILURE;
        RemoveOrphans(clips, argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
