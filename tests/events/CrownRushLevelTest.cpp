/*
 * Plays the start of a real level with a stored streak of three crowns and checks that the three
 * matching boosts are applied.
 */
#include "events/crownrush/CrownRushManager.h"
#include "platform/storage/Prefs.h"
#include "play/LevelTest.h"
#include "support/GameData.h"

namespace zorbel::test {
namespace {

class CrownRushLevel : public LevelTest {};

TEST_F(CrownRushLevel, TheBirdTurnsThreeBubblesIntoTheStreaksBoostsAtTheStartOfTheHighestLevel) {
    constexpr int HIGHEST = 60;
    SetRemote("enable_icerush_V2", true);
    // The streak has to be in the prefs before the level begins.
    Prefs::SetInt(CrownRushManager::PP_KEY_CURRENT_STREAK, 3);
    Prefs::SetBool(CrownRushManager::PP_KEY_INTRO_SHOWN, true);
    Begin(HIGHEST);
    ASSERT_EQ(CrownRushManager::Instance()->GetCurrentCrownLevel(), 3);
    // Gives the bird time to deliver the boosts before they are checked.
    game.Run("wait 5");
    for (const BoostType boost : {BoostType::ThunderBubble, BoostType::Bomb_Board, BoostType::BigBomb_Board})
        EXPECT_TRUE(level->IsPreLvlBoostApplied(boost)) << EnumName(boost);
}

} // namespace
} // namespace zorbel::test
