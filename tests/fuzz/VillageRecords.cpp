// The records of the village, its raids, the tourney, the duel and the race that the game keeps in its preference
// store.
#include "Fuzzing.h"
#include "village/duel/StarDuelData.h"
#include "village/home/Village.h"
#include "village/race/MultiplayerRaceData.h"
#include "village/raid/PlayerRaidData.h"
#include "village/raid/VillageAttackCalculator.h"
#include "village/tourney/NewTourneyData.h"

#include <map>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const std::string_view text = fuzzing::Text(data, size);
    // A fixed moment keeps the calls that take it repeatable: an input that fails today gives the
    // same time arguments when it is replayed on another day.
    const DateTime now(2026, 3, 3);
    fuzzing::ReadRecord<Village>(text, [](const Village& village) {
        (void)village.VillageLevel();
        (void)village.IsShieldActive();
        (void)VillageAttackCalculator::GetMinimumUpgradeCost(village);
        (void)VillageAttackCalculator::GetMaxDestroyedLandmarks(village);
    });
    fuzzing::ReadRecord<PlayerRaidData>(text, [](const PlayerRaidData& raids) { (void)raids.GetRaidAttackResults(); });
    // This record and the map of numbers after it are only read; no model method is called on
    // them.
    fuzzing::ReadRecord<AttackData>(text);
    fuzzing::ReadRecord<std::map<int, int>>(text);
    fuzzing::ReadRecord<NewTourney::NewTourneyData>(text, [&](NewTourney::NewTourneyData& tourney) {
        (void)tourney.IsLive(now);
        (void)tourney.GetRemainingTime(now);
        (void)tourney.GetMyStars();
        // The standings are asked who can play before the rivals' turns are played out below, so
        // these answers come from the tourney as it was read.
        for (const NewTourney::PlayerData& player : tourney.Standings())
            (void)player.CanPlay(now);
        // What the map does with the rivals of a tourney read back.
        for (NewTourney::PlayerData& rival : tourney.PlayerDataList)
            rival.PlayUntil(now, tourney.EventEndTime);
    });
    fuzzing::ReadRecord<StarDuel::StarDuelData>(text, [&](StarDuel::StarDuelData& duel) {
        (void)duel.IsLive(now);
        (void)duel.GetRemainingTime(now);
        // The opponent is made inactive last, after the questions about the duel as it was read.
        duel.DeactiveOpponent(now);
    });
    fuzzing::ReadRecord<MultiplayerRace::MultiplayerRaceData>(text, [&](MultiplayerRace::MultiplayerRaceData& race) {
        (void)race.RivalsOnEndLevel();
        (void)race.HasPlayersFinishedRace(race.RaceEndLevel, now);
        // The end-level and finish questions come before this update and the leaderboard after it,
        // so the board is built from the updated race. Its player is a default one, with nothing
        // taken from the record.
        race.UpdateLevel(now);
        (void)race.GetLeaderboard(MultiplayerRace::BasePlayer{});
    });
    return 0;
}
