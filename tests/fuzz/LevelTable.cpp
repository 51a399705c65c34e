// The level tables: a version line, a header and comma separated rows.
#include "Fuzzing.h"
#include "gamedata/levels/LevelsConfigDownloader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const LevelConfigFileData file = LevelsConfigDownloader::ParseLevelConfig(fuzzing::Text(data, size));
    for (const auto& [level, row] : file.Data) {
        if (row.Level != level)
            std::abort();
        (void)row.ToString();
    }
    return 0;
}
