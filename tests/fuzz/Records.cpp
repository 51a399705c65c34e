// The JSON records that the game keeps in its preference store.
#include "Fuzzing.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/levelup/LevelUpPriceManager.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "play/LastPlayedLevelData.h"
#include "services/analytics/LocalAnalytics.h"

#include <cstdlib>
#include <deque>
#include <map>
#include <optional>

// One input goes through two stages: a round trip as plain JSON, then nine reads as record types.
// The reads stand outside the try and run even when the text was no JSON, so a DataError that
// leaves one of them is not caught here and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const std::string_view text = fuzzing::Text(data, size);
    try {
        // What is written is read back as the same value.
        const Value value = Json::Parse(text);
        const std::string written = Json::Write(value);
        // The second half compares texts instead of values: writing the value again after a read
        // has to give the same characters as the first writing. The abort is what tells the fuzzer
        // that this input failed.
        if (Json::Parse(written) != value || Json::Write(Json::Parse(written)) != written)
            std::abort();
        (void)Json::Write(value, {.indented = true, .omitNulls = true});
    } catch (const DataError&) {
        // What a text that is not JSON gives.
    }

    (void)QelJsonConvert::DeserializeObject<std::optional<std::map<int, int>>>(text);
    (void)QelJsonConvert::DeserializeObject<std::optional<std::map<int, FirstPinMap>>>(text);
    (void)QelJsonConvert::DeserializeObject<std::map<int, bool>>(text);
    (void)QelJsonConvert::DeserializeObject<std::deque<int>>(text);
    (void)QelJsonConvert::DeserializeObject<std::map<BoostType, int>>(text);
    (void)QelJsonConvert::DeserializeObject<std::map<BoostType, DateTime>>(text);
    (void)QelJsonConvert::DeserializeObject<LastPlayedLevelData>(text);
    (void)QelJsonConvert::DeserializeObject<LevelUpPriceData>(text);
    (void)QelJsonConvert::DeserializeObject<LocalAnalytics::Data>(text);
    return 0;
}
