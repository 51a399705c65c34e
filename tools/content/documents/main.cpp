// Turns the authored YAML into documents, and copies the plain files of content/data.
#include "content/common/ContentStep.h"
#include "platform/assets/Document.h"

#include <set>
#include <sstream>

using namespace zorbel;
using namespace zorbel::content;
namespace fs = std::filesystem;

namespace {

struct Job {
    /// Below the content folder, and below the built one.
    fs::path source, output;
};

/// Empty for a file that belongs to another step.
fs::path OutputOf(const fs::path& source) {
    const fs::path folder = *source.begin();
    const fs::path inner = source.lexically_relative(folder);
    if (source.extension() != ".yaml")
        return folder == "data" ? "resources" / inner : fs::path();
    if (folder == "art" || folder == "sound" || folder == "levels")
        return {};
    if (folder == "templates") {
        const fs::path bundle = *inner.begin();
        return (bundle / "templates" / inner.lexically_relative(bundle)).replace_extension(".doc");
    }
    return ("resources" / (folder == "data" ? inner : source)).replace_extension(".doc");
}

void Build(const Folders& folders, const Job& job) {
    const fs::path source = folders.source / job.source, output = folders.output / job.output;
    if (!IsStale(output, {source}))
        return;
    const std::string name = ("content" / job.source).string(), text = ReadFile(source);
    WriteFile(output, source.extension() == ".yaml" ? EncodeDocument(ParseYaml(text, name), name) : text);
}

/// Removes what an earlier run made of files that are gone, and records what this run makes.
void RemoveLeftovers(const Folders& folders, const std::vector<Job>& jobs) {
    const fs::path record = folders.output / ".documents";
    std::set<fs::path> current;
    std::string listing;
    for (const Job& job : jobs) {
        current.insert(job.output);
        listing += job.output.string() + "\n";
    }
    std::istringstream earlier(fs::exists(record) ? ReadFile(record) : "");
    for (std::string output; std::getline(earlier, output);)
        if (!current.contains(output))
            fs::remove(folders.output / output);
    WriteFile(record, listing);
}

} // namespace

int main(int argc, char** argv) {
    return RunStep(argc, argv, [](const Folders& folders) {
        std::vector<Job> jobs;
        for (const fs::path& file : ListFiles(folders.source)) {
            const fs::path source = file.lexically_relative(folders.source);
            if (const fs::path output = OutputOf(source); !output.empty())
                jobs.push_back({source, output});
        }
        RemoveLeftovers(folders, jobs);
        ForEachInParallel(jobs.size(), [&](std::size_t index) { Build(folders, jobs[index]); });
    });
}
