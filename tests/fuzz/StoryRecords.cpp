// The records of the pass, the love tale and the wager that the game keeps in its preference store.
#include "Fuzzing.h"
#include "story/lovetale/LoveTaleModel.h"
#include "story/pass/PassRules.h"
#include "story/wager/WagerEventManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const std::string_view text = fuzzing::Text(data, size);
    fuzzing::ReadRecord<PP_PlayerProgress>(text, [](PP_PlayerProgress& pass) {
        (void)PassRules::IsRewardWaiting(pass, true);
        (void)PassRules::IsRewardWaiting(pass, false);
        (void)PassRules::AnimatedCharacter(pass.CurrentSeasonMonth);
        (void)PassRules::IsTierReady(pass.IsPassPurchased, 15, 1, pass.CurrentTier);
        (void)PassRules::StarsToAdd(pass.LevelStarsMap, 5, 3);
        (void)PassRules::NextTarget(pass.CurrentTierStarsTarget, pass.TierCompletedInHours);
    });
    // The callback takes the model by value and works on a copy of its own.
    fuzzing::ReadRecord<LoveTaleModel>(text, [](LoveTaleModel tale) {
        (void)tale.ClearedLevels();
        (void)tale.IsGiftAvailable();
        (void)tale.IsAllRewardGiven();
        (void)tale.StageIndex();
        (void)tale.MappedIndex();
        // A second copy takes the reset, so that losing the stage and moving on from it both start
        // from the state that was read.
        LoveTaleModel lost = tale;
        lost.ResetCurrentActiveStage();
        // A reward is taken only where one is available. The level is completed in either case, so
        // with a gift it is completed after the taking.
        if (tale.IsGiftAvailable())
            tale.MarkRewardAsTaken();
        tale.MarkLevelComplete();
    });
    fuzzing::ReadRecord<WagerEventData>(text, [](const WagerEventData& wager) {
        (void)wager.IsLive();
        (void)wager.IsWon();
    });
    // With no callback, reading the list is the whole check.
    fuzzing::ReadRecord<std::vector<int>>(text);
    return 0;
}
