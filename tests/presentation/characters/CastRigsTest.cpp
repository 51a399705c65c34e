/*
 * Checks that the skeleton rigs of characters, enemies, animals and birds hold the animations,
 * skins, bones and events that the game asks for by name. The rigs come from the loader of a
 * running game, so the fixture starts one before each test. The loader keeps a look once it is
 * loaded, which is why a change of season shows only after an unload or a level load.
 */
#include "events/SeasonalPackManager.h"
#include "gamedata/Extensions.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/characters/CharacterItem.h"
#include "presentation/characters/DragonItem.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

class CastRigs : public testing::Test {
protected:
    void SetUp() override {
        game.Run("pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play");
        // Fetched only after the script has run, since the game's start has to come before the
        // loader is used.
        loader = SkeletonDataLoader::Instance();
    }

    // An empty name passes, so a cast member may go without a state. A rig that is missing ends
    // this helper only; the calling test carries on with its next check.
    static void ExpectAnimations(const SkeletonData& rig, const std::vector<std::string>& names) {
        ASSERT_TRUE(rig);
        for (const std::string& name : names)
            EXPECT_TRUE(name.empty() || rig.Duration(name) > 0) << rig.Path() << " lacks " << name;
    }

    static std::vector<std::string> EventsOf(const SkeletonData& rig, const char* animation) {
        std::vector<std::string> events;
        const auto skeleton = SpawnComponent<Skeleton>();
        skeleton->SetData(rig);
        skeleton->eventFired.Add(skeleton.Get(), [&](const std::string& name) { events.push_back(name); });
        skeleton->SetAnimation(animation, false);
        // One step over the whole length of the animation, played without a loop, collects its
        // events in the order in which they fire.
        skeleton->Advance(rig.Duration(animation));
        DestroyNow(skeleton->Owner());
        return events;
    }

    Game game;
    Ref<SkeletonDataLoader> loader;
};

TEST_F(CastRigs, EveryCharacterHasAllThatALevelAsksOfIt) {
    using A = AnimName::PlayerAnimation;
    for (const ThemeCode season : {ThemeCode::Regular, ThemeCode::Christmas}) {
        SeasonalPackManager::Instance()->season = season;
        // Drops the looks loaded in the round before; without this the Christmas round would be
        // given the regular rigs again.
        loader->UnloadCharactersOnSceneLoad();
        for (int number = 1; number <= 8; ++number) {
            SCOPED_TRACE(number);
            const auto theme = static_cast<CharacterTheme>(number);
            const auto item = Resources::LoadTemplate<CharacterItem>("Players/" + std::string(EnumName(theme)));
            const SkeletonData rig = loader->GetSkeletonData(theme);
            // Characters 1, 2 and 8 have no festive look, so at Christmas they must still get the
            // rig that their template names.
            const bool festive = season == ThemeCode::Christmas && number >= 3 && number <= 7;
            EXPECT_EQ(rig.Path() == item->skeletonAnimation->data.Path(), !festive);

            ExpectAnimations(rig, {A::Entry, A::Walk, A::Idle[0], A::Idle[1], A::Idle_Tensed, A::Aim, A::Happy_Combo,
                                   A::Happy_Bubble_Hit, A::Happy_Enemy_Hit, A::Happy_Rescued, A::Win[0], A::Win[1],
                                   A::PickingUp_Power, A::PickingUp_Power_Tensed, A::Sad_BubbleMiss, A::Continue,
                                   A::Gameover, A::Eat});
            for (const std::string& costume : Extensions::GetCostumeNames(theme))
                EXPECT_TRUE(rig.HasSkin(costume)) << costume;
            EXPECT_TRUE(rig.HasBone(item->powerupBone));
            // Compares the whole list: the power-up has to appear before it is thrown, each event
            // fires once, and no other may fire.
            EXPECT_EQ(EventsOf(rig, A::PickingUp_Power),
                      (std::vector{item->spawnPowerUpEvent, item->throwPowerUpEvent}));
        }
    }
}

TEST_F(CastRigs, EveryEnemyAnimalAndBirdHasItsAnimations) {
    for (int number = 1; number <= 5; ++number) {
        const auto theme = static_cast<EnemyTheme>(number);
        const auto item = Resources::LoadTemplate<DragonItem>("Enemies/" + std::string(EnumName(theme)));
        // The template is found by the theme's name, so this catches one that carries another
        // enemy's theme.
        EXPECT_EQ(item->me, theme);
        EXPECT_EQ(loader->GetSkeletonData(theme).Path(), item->skeletonAnimation->data.Path());
        const AnimName::EnemyAnimation& a = DragonItem::AnimationsOf(theme);
        ExpectAnimations(item->skeletonAnimation->data, {a.Entry, a.Idle, a.Hit, a.Happy, a.Die, a.Die_Ctd, a.Aim,
                                                         a.Continue, a.Bubble_Hit, a.Bubble_Miss});
    }
    for (int number = 1; number <= 4; ++number)
        ExpectAnimations(loader->GetSkeletonData(static_cast<Animals>(number)), {"Idle", "Walk"});
    // The gallery plays a bird's happy and sad states as its win and its loss.
    for (const int number : {1, 2, 3, 4, 5, 6, 9, 10})
        ExpectAnimations(loader->GetSkeletonData(static_cast<RescueBirdTheme>(number)),
                         {"Idle", "FlyingDown", "Win", "GameOver"});
    // These two values have no rig, and the loader must answer with empty data.
    EXPECT_FALSE(loader->GetSkeletonData(RescueBirdTheme::Bird_DarkGreen_Obsolete));
    EXPECT_FALSE(loader->GetSkeletonData(CharacterTheme::Random));
}

TEST_F(CastRigs, ALoadedLookIsKeptUntilALevelLoads) {
    // This first request makes the loader keep the regular look, which then outlasts the change of
    // season.
    const std::string usual = loader->GetSkeletonData(CharacterTheme::PlrCharacter_3).Path();
    SeasonalPackManager::Instance()->season = ThemeCode::Christmas;
    EXPECT_EQ(loader->GetSkeletonData(CharacterTheme::PlrCharacter_3).Path(), usual);
    // Loading a level releases the kept looks, so the next request picks its rig by the season
    // again.
    game.Run("level 1");
    SeasonalPackManager::Instance()->season = ThemeCode::Christmas;
    EXPECT_NE(loader->GetSkeletonData(CharacterTheme::PlrCharacter_3).Path(), usual);
}

} // namespace
} // namespace zorbel::test
