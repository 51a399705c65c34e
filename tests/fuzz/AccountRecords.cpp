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

/// A data folder of this run's own, for the files that the backend reads.
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("zorbel-fuzz-accounts-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "services");
        std::filesystem::create_directories(path / "cloud");
        zorbel::Paths::Override(path);
        return path;
    }();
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
    const std::filesystem::path& folder = DataFolder();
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
