// Commands that put the player's village where a test wants it, as the tester window does.
#include "driver/Driver.h"
#include "foundation/time/UnbiasedTime.h"
#include "platform/storage/Prefs.h"
#include "village/home/RaidTutorial.h"
#include "village/raid/RaidManager.h"

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

/// A village whose tour is done, with every landmark at one stage and the gems given, after that many raids. Its
/// shield ran out an hour ago and the player last looked at it seven hours ago, so that raids on it can be tried.
void SetVillage(Driver&, Arguments arguments) {
    const int gems = static_cast<int>(arguments[0].AsNumber());
    const int raids = static_cast<int>(arguments[1].AsNumber());
    const int stage = static_cast<int>(arguments[2].AsNumber());
    if (stage < 0 || stage > RaidManager::MAX_LANDMARK_STAGE)
        throw CommandFailed("a stage is 0 to 4");
    const DateTime now = UnbiasedTime::UtcNow();
    Village village = RaidManager::GetNewVillage();
    for (auto& landmark : village.landmarks)
        landmark.stage = stage;
    village.gem = gems;
    village.IsTutorialFinished = true;
    village.ShieldEndTime = now.AddHours(-1);
    RaidManager::UpdateVillageData(village);
    PlayerRaidData data = RaidManager::GetPlayerRaidData();
    data.totalRaids = raids;
    data.LastVillageVisit = now.AddHours(-7);
    RaidManager::UpdatePlayerRaidData(data);
    RaidTutorial::SetBatchTutorialComplete();
}

const Command COMMANDS[] = {
    {"village GEMS RAIDS STAGE", 3, 3, SetVillage},
};

} // namespace
} // namespace zorbel::driver
