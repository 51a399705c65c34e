/*
 * Loads creature templates and checks that their skeletons have the animations and skins listed
 * for them. Templates that share a set of names form a family in one table, and a loop tries each
 * name on each template. Names are plain strings, so a renamed animation would otherwise show up
 * only when something asks for it during play.
 */
#include "board/creatures/RescuableBubble.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"
#include "play/endless/NRewardManager.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

using Names = std::vector<std::string>;

// Numbers start at 1: the stem "OldDaved/Daved_" gives paths from "OldDaved/Daved_1" to
// "OldDaved/Daved_6".
Names OneToSix(const std::string& stem) {
    Names paths;
    for (int number = 1; number <= 6; ++number)
        paths.push_back(stem + std::to_string(number));
    return paths;
}

TEST(CreatureRigs, HaveTheAnimationsAndSkinsThatTheirBehavioursAskFor) {
    const Names chick{"FlyingDown", "Transition", "Walk", "Idle", "Idle_02", "Happy rescued", "Win", "GameOver"};
    const Names hungry{"Idle", "Idle_02", "Happy rescued", "GameOver", "GameOver_Crying", "Win", "Eat", "FlyingDown"};
    const Names captured{"Captured", "Rescued", "Idle-Flying"};
    const Names lit{"default", "Bubble-Highlight"};
    // Starts from the two common skins and adds six from the game's own GetSkinName(), eight in
    // all, so the test follows the names that the code uses.
    Names colours = lit;
    for (int index = 0; index < 6; ++index)
        colours.push_back(RescuableBubble::GetSkinName(index));

    // An empty list means that nothing of that kind is checked for the family. A new template with
    // the same needs just joins an existing row.
    const struct {
        Names templates, animations, skins;
    } families[] = {
        {OneToSix("OldDaved/Daved_"), chick, {}},
        {OneToSix("NewDaved/Daved_"), chick, {}},
        {{"OldDaved/Daved_AttackingBird", "NewDaved/Daved_AttackingBird"}, {"FlyingDown", "Attack"}, {}},
        {OneToSix("oldhungrybird:HungryDaved_"), hungry, {}},
        {OneToSix("newhungrybird:HungryDaved_"), hungry, {}},
        {OneToSix("flyawaybirds:FlyBird_"), captured, lit},
        {OneToSix("NewDavedBubbles/Daved_"), captured, lit},
        {{"NewDavedBubbles/Daved_AttackingBird"}, captured, colours},
        {{"Trapped/PlrCharacter_1", "Trapped/PlrCharacter_2"}, {}, colours},
        {{"BabyRescue/huskyBaby_Updated", "BabyRescue/reindeerBaby_Updated"},
         {"baby_fall", "baby_idle", "baby_idle-Hiccup", "baby_idle-TailWag", "baby_idle-HappyJump", "baby_walk",
          "baby_happy", "baby_cry"},
         {}},
        {{"HutBubble"}, {"Captured", "Rescued"}, {}},
        {{"HutBubble Release"}, {"Transition", "Idle", "Happy-Rescued"}, {}},
        {{"Butterfly/BabyButterfly"}, {"Idle", "MovingUp", "Worried", "WinDance"}, {}},
        {{"Butterfly/MotherButterfly"}, {"Idle", "Worried", "LoseCry", "WinDance"}, {}},
        {{"Butterfly/Cocoon"}, {"Branch-Cocoon-Idle", "Branch-Cocoon-Activate", "Branch-Cocoon-Idle-Activated"}, {}},
        {{"Game/FlyingBird"}, {"Flying", "Idle"}, {}},
    };
    for (const auto& [templates, animations, skins] : families) {
        for (const std::string& path : templates) {
            const auto rig = Resources::LoadTemplate(path)->GetComponentInChildren<Skeleton>(Search::All)->data;
            // A missing name does not stop the loop, so one run lists all that are lacking, each
            // with its path.
            for (const std::string& animation : animations)
                EXPECT_TRUE(rig.HasAnimation(animation)) << path << " lacks the animation " << animation;
            for (const std::string& skin : skins)
                EXPECT_TRUE(rig.HasSkin(skin)) << path << " lacks the skin " << skin;
        }
    }

    // The chests hold their skeleton data in fields of a component, so they cannot go through the
    // table above.
    const auto chests = Resources::LoadTemplate("Endless/Chests")->GetComponent<NRewardManager>();
    for (const SkeletonData& chest : {chests->silverChest, chests->goldChest})
        for (const char* animation : {"Idle", "Claimed", "Reveal"})
            EXPECT_TRUE(chest.HasAnimation(animation)) << "A chest lacks the animation " << animation;
}

} // namespace
} // namespace zorbel
