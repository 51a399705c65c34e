// The records of the accounts that the game keeps in its preference store, and the copies that the local backend keeps
// of the player's identity and progress on the device and "in the cloud".
#include "Fuzzing.h"
#include "accounts/backend/KorvaLogin.h"
#include "accounts/backend/KorvaSync.h"
#include "accounts/social/WebCacher.h"
#include "platform/services/DatasetSync.h"
#include "platform/services/IdentityPool.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <filesystem>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

/// A data folder of this run's own, for the files that the backend reads, which goes when the run ends.
class RunFolder {
public:
    RunFolder() : path(std::filesystem::temp_directory_path() / ("zorbel-fuzz-accounts-" + std::to_string(getpid()))) {
        zorbel::Paths::Override(path);
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    /// Empty for each input, so that what an input set aside as damaged is not looked through by every later one.
    const std::filesystem::path& Clean() const {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        std::filesystem::create_directories(path / "services");
        std::filesystem::create_directories(path / "cloud");
        return path;
    }

private:
    std::filesystem::path path;
};

const RunFolder& Folder() {
    static const RunFolder folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const std::string_view text = fuzzing::Text(data, size);
    fuzzing::ReadRecord<CachedIdentityCredentials>(text);
    fuzzing::ReadRecord<std::vector<std::string>>(text);
    fuzzing::ReadRecord<std::map<std::string, WebCacher::CachedResponse>>(text);
    fuzzing::ReadRecord<std::map<std::string, int>>(text);

    // The same text as each file of the backend: the identity that the device remembers, the pool's identities, and
    // the device's and the cloud's copies of the datasets.
    const std::filesystem::path& folder = Folder().Clean();
    for (const char* file :
         {"services/identity-cache.json", "cloud/identity-pool.json", "services/datasets.json", "cloud/datasets.json"})
        (void)Files::Write(folder / file, text);
    const auto credentials = IdentityPool::Get().NewCredentials("pool", "region");
    (void)IdentityPool::Get().Identities();
    const DatasetSync::Dataset dataset(credentials, KorvaSync::DATASET_NAME);
    (void)KorvaSync::Read(&dataset);
    (void)DatasetSync::Get().CloudValue(credentials->IdentityId(), KorvaSync::DATASET_NAME, KorvaSync::MAX_LEVEL_KEY);
    return 0;
}
