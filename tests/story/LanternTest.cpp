#include "gamedata/inventory/BoostType.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"
#include "story/lantern/LanternHandler.h"
#include "story/lantern/LanternRules.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using LanternRules::FillInputs;

TEST(LanternFill, FollowsTheLevelTheStartsTheAbsenceAndThePet) {
    struct Case {
        FillInputs in;
        int bursts;
    };
    const Case cases[] = {
        // Level 300, first start on the highest level: 2.5 and 3.5 round to the even number.
        {{.bubbles = 10, .level = 300, .highestLevel = 300, .playCount = 1, .pet = BoostType::Bomb}, 2},
        {{.bubbles = 14, .level = 300, .highestLevel = 300, .playCount = 1, .pet = BoostType::Bomb}, 4},
        // A replayed level 1500 with the fireball pet.
        {{.bubbles = 120, .level = 1500, .highestLevel = 1600, .playCount = 9, .pet = BoostType::Fireball}, 81},
        // The sixth start of the highest level.
        {{.bubbles = 120, .level = 1500, .highestLevel = 1500, .playCount = 6, .pet = BoostType::Magic}, 18},
        // Level 22 with 100 bubbles: twenty bursts on the first try, ten on the second to fifth.
        {{.bubbles = 100, .level = 22, .highestLevel = 22, .playCount = 1, .pet = BoostType::Bomb}, 20},
        {{.bubbles = 100, .level = 22, .highestLevel = 22, .playCount = 5, .pet = BoostType::Bomb}, 10},
        // Back after twenty days: a third during the boon's first two hours, then a half.
        {{.bubbles = 100,
          .level = 22,
          .highestLevel = 30,
          .offlineDays = 20,
          .boonRunning = true,
          .boonHoursLeft = 23,
          .pet = BoostType::Bomb},
         7},
        {{.bubbles = 100,
          .level = 22,
          .highestLevel = 30,
          .offlineDays = 20,
          .boonRunning = true,
          .boonHoursLeft = 5,
          .pet = BoostType::Bomb},
         10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanternRules::FillRate(c.in), c.bursts) << c.in.level << " with " << c.in.bubbles;
}

TEST(LanternBoon, LastsLongerTheLongerThePlayerWasAway) {
    EXPECT_EQ(LanternRules::OfflineBoonSeconds(0), 0);
    EXPECT_EQ(LanternRules::OfflineBoonSeconds(2), 3600);
    EXPECT_EQ(LanternRules::OfflineBoonSeconds(3), 7200);
    EXPECT_EQ(LanternRules::OfflineBoonSeconds(16), 86400);
    EXPECT_EQ(LanternRules::PetIndex(static_cast<int>(BoostType::Snake)), 3);
    EXPECT_EQ(LanternRules::PetIndex(0), 0);
}

// The settings' chooser shows each pet with its booster, though no level has dealt the bubbles it holds in play.
TEST(LanternPets, HoldTheirBoostInTheSettingsChooser) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 80 \n start \n wait-for Buttons/Play \n wait 1 \n "
             "tap BottomBar/Settings \n wait 1 \n tap Switches/Pet/Control \n wait 2");
    const auto shown = driver::Driver::FindVisible({"PetSelectPopUp/Panel/Stage/Pet/Booster"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->GetComponent<Image>()->sprite);
    for (const BoostType boost : {BoostType::Bomb, BoostType::Magic, BoostType::Fireball})
        EXPECT_EQ(LanternHandler::GetBoostBubbleSprite(static_cast<int>(boost)),
                  SpriteLoader::Instance()->GetBoostIconSprite(boost))
            << static_cast<int>(boost);
}

} // namespace
} // namespace zorbel::test
