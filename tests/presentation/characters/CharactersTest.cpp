/*
 * Plays real levels and checks which animations the hero and the enemy run, in what order, and how
 * this ties in with the state of the level. An Onlooker added to a figure's own object notes the
 * names frame by frame, so a test can judge a whole stretch of play after it has run. The
 * fixture's helpers read the current figures from LevelCharacterManager at each call, whereas an
 * Onlooker stays with the object it was added to. Some tests let the bot play, others call the
 * figures, the level or the GameplayAnimReporter directly. The last two look for an animal that
 * crosses the scene.
 */
#include "board/creatures/LevelCharacterManager.h"
#include "foundation/QelSetting.h"
#include "platform/animation/Skeleton.h"
#include "play/GameplayAnimReporter.h"
#include "play/LevelTest.h"
#include "presentation/characters/AnimalWalk.h"
#include "presentation/characters/CharacterItem.h"
#include "presentation/characters/DragonItem.h"
#include "presentation/themes/BubbleThemeManager.h"

#include <algorithm>

namespace zorbel::test {
namespace {

/// Notes each animation that a figure begins, and how far to the right it gets.
class Onlooker : public Component {
public:
    struct Notes {
        std::vector<std::string> seen;
        float lastX = 0;

        bool Saw(const std::string& name) const { return std::ranges::count(seen, name) > 0; }
    };

    // The notes are shared with the caller, so they can still be read after the figure and its
    // Onlooker are gone.
    static std::shared_ptr<Notes> Watch(const Ref<Skeleton>& figure) {
        return figure->Owner().AddComponent<Onlooker>()->notes;
    }

private:
    // Compares with the last entry alone: an animation that runs for many frames is noted once,
    // and again when it returns after another. Walk, Idle, Walk gives three entries. A change that
    // comes and goes within one frame is not seen.
    void OnEndOfFrame() override {
        const std::string playing = GetComponent<Skeleton>()->CurrentAnimation();
        if (notes->seen.empty() || notes->seen.back() != playing)
            notes->seen.push_back(playing);
        // Overwritten each frame, so it holds the latest position and not the largest one reached.
        notes->lastX = Owner().Position().x;
    }

    std::shared_ptr<Notes> notes = std::make_shared<Notes>();
};

class Characters : public LevelTest {
protected:
    static Ref<CharacterItem> Hero() { return LevelCharacterManager::Instance()->selectedCharacter; }
    static Ref<DragonItem> Enemy() { return LevelCharacterManager::Instance()->selectedDragon; }
    static std::string HeroPlays() { return Hero()->skeletonAnimation->CurrentAnimation(); }
    static std::string EnemyPlays() { return Enemy()->skeletonAnimation->CurrentAnimation(); }
    static Ref<GameplayAnimReporter> Bus() { return GameplayAnimReporter::Instance(); }

    // The tests use Hero() and Enemy() right after this, so it waits until the manager holds both.
    void EnterAndWaitForCast(int number) {
        Enter(number);
        ASSERT_TRUE(game.RunUntil([] { return Hero() && Enemy(); }));
    }
    // Both conditions must hold in the same frame. The time is an upper limit; the wait ends as
    // soon as they do.
    bool BoostLoadsWithin(double seconds) {
        return game.RunUntil([&] { return level->IsGameTouchActive() && level->IsLoadedBubbleIsBoost(); }, seconds);
    }
};

TEST_F(Characters, TheHeroAndAMinionActOutALevel) {
    EnterAndWaitForCast(20);
    // Watching has to begin before time runs on, or seen.front() would not be the walk with which
    // the hero comes in.
    const auto hero = Onlooker::Watch(Hero()->skeletonAnimation), minion = Onlooker::Watch(Enemy()->skeletonAnimation);
    game.RunSeconds(8);
    EXPECT_EQ(hero->seen.front(), "Walk");
    EXPECT_TRUE(minion->Saw("Enter"));
    EXPECT_EQ(Enemy()->Owner().LocalPosition(), Enemy()->endPosition);

    ASSERT_TRUE(bot.WaitForTurn());
    Bus()->Aim();
    EXPECT_EQ(HeroPlays(), "Aim");
    // Kept because the loop below bends the count, and the bot needs the real number of bubbles to
    // win with.
    const int balls = level->remainBubbleShoot;
    for (const int left : {7, 6}) {
        // Moves the field by the gap between the wanted and the real count: with 20 really left
        // and 7 wanted it adds -13.
        level->remainBubbleShoot += left - level->RealRemaingBubble();
        Bus()->Normal();
        // Pins the border on both sides: at 7 the hero must not be tense, at 6 he must.
        EXPECT_EQ(HeroPlays() == "Idle_Tensed", left == 6);
    }
    level->remainBubbleShoot = balls;
    level->LoadBoostBubble(BoostType::Bomb);
    EXPECT_TRUE(BoostLoadsWithin(3));
    EXPECT_TRUE(
        std::ranges::any_of(hero->seen, [](const std::string& name) { return name.starts_with("Powerup-Throwing"); }));

    ASSERT_EQ(bot.Play(), driver::Bot::Outcome::Won);
    bot.WaitForEnding();
    // The hero walks off after the win, and the notes on his order of animations are complete once
    // he is past x = 15.
    ASSERT_TRUE(game.RunUntil([&] { return hero->lastX > 15; }, 10));
    EXPECT_TRUE(minion->Saw("Hit"));
    EXPECT_EQ(minion->seen.back(), "Lose");
    EXPECT_TRUE(hero->Saw("Happy-EnemyHit"));
    // Something else follows the winning animation by now, so that one is the last but one entry.
    EXPECT_TRUE(hero->seen[hero->seen.size() - 2].starts_with("Win"));
    EXPECT_FALSE(hero->Saw("GameOver_Crying"));
}

TEST_F(Characters, TheMiniBossIsDraggedOffAndTheBossEnters) {
    EnterAndWaitForCast(100);
    ASSERT_EQ(Enemy()->me, EnemyTheme::MiniBoss);
    const auto wolf = Onlooker::Watch(Enemy()->skeletonAnimation), hero = Onlooker::Watch(Hero()->skeletonAnimation);
    // WaitForTurn() lets the game run, and the boss may come in meanwhile, so the enemy is checked
    // again before the bot throws. If no turn comes the loop ends too, and the assertion below
    // reports it.
    while (Enemy()->me == EnemyTheme::MiniBoss && bot.WaitForTurn())
        if (Enemy()->me == EnemyTheme::MiniBoss)
            bot.TakeTurn();

    ASSERT_EQ(Enemy()->me, EnemyTheme::Boss);
    EXPECT_EQ(wolf->seen.back(), "Lose-Loop");
    EXPECT_GT(wolf->lastX, 3.5f);
    // One walk in the whole fight: the hero does not come in a second time for the boss.
    EXPECT_EQ(std::ranges::count(hero->seen, "Walk"), 1);
    EXPECT_TRUE(game.RunUntil([] { return Enemy()->Owner().LocalPosition() == Enemy()->endPosition; }, 5));
}

TEST_F(Characters, ALateLandingDoesNotRaiseTheFallen) {
    Begin(20);
    game.RunSeconds(3);
    // The order matters. The report that all have landed fells the enemy; neither the later report
    // with false nor the Aim() after it may replace "Lose".
    for (const bool allLanded : {true, false}) {
        Enemy()->BirdLanded(allLanded);
        game.RunSeconds(0.2);
    }
    Enemy()->Aim();
    EXPECT_EQ(EnemyPlays(), "Lose");
}

TEST_F(Characters, ALostLevelEndsInTearsAndGloating) {
    Begin(20);
    game.RunSeconds(3);
    // Losing has two steps. Lose() brings the hero to "Continue"; after GameOver() the enemy is
    // happy at once, while the hero's tears are looked for 1.1 seconds later.
    Bus()->Lose();
    EXPECT_EQ(HeroPlays(), "Continue");
    Bus()->GameOver();
    EXPECT_EQ(EnemyPlays(), "Happy");
    game.RunSeconds(1.1);
    EXPECT_EQ(HeroPlays(), "GameOver_Crying");
}

TEST_F(Characters, ALevelWonWithoutLandingsBringsNoTears) {
    Begin(20);
    game.RunSeconds(3);
    // Both flags are set by hand, so the level counts as ended and as about to be won without any
    // BirdLanded() call. The hit reported next must not be taken for a defeat.
    level->gameEnded = level->isGameAboutToWin = true;
    Hero()->Special(SpecialState::BubbleHit);
    game.RunSeconds(1);
    EXPECT_NE(HeroPlays(), "GameOver_Crying");
}

TEST_F(Characters, ABoostIsLoadedEvenWhileTheLastThrowHoldsTheLock) {
    Begin(20);
    Hero()->PlayAnim("Powerup-Throwing", false, 0);
    // The combo leaves the throw playing, which shows that the lock is held before the boost is
    // asked for.
    Hero()->Special(SpecialState::Combo);
    EXPECT_EQ(HeroPlays(), "Powerup-Throwing");

    level->LoadBoostBubble(BoostType::Bomb);
    // Touch is off right after the request, so the wait below cannot succeed on the state from
    // before it.
    EXPECT_FALSE(level->IsGameTouchActive());
    EXPECT_TRUE(BoostLoadsWithin(1.5));
    EXPECT_TRUE(level->HasLoadedBubbleInPosition());
    game.RunSeconds(0.5);
    EXPECT_TRUE(HeroPlays().starts_with("Idle"));
}

TEST_F(Characters, ABoostIsLoadedEvenByAFigureThatCannotThrow) {
    Begin(20);
    // Gives the hero an enemy's skeleton. With no throw to wait for, the boost has to be there
    // almost at once, hence 0.1 seconds instead of 1.5.
    Hero()->skeletonAnimation->SetData(SkeletonData::Find("Characters/Enemies/Snik"));
    level->LoadBoostBubble(BoostType::Bomb);
    EXPECT_TRUE(BoostLoadsWithin(0.1));
}

TEST_F(Characters, ACostumeBeyondTheListIsTheLastOne) {
    Prepare(20);
    // Set between Prepare and the start of the level, so that the hero is dressed with it from the
    // beginning. Index 5 lies past the end of the list and falls back to its last skin.
    BubbleThemeManager::Instance()->SetCostume(5);
    game.Run("level 20 \n wait 6");
    EXPECT_EQ(Hero()->skeletonAnimation->Skins(), std::vector<std::string>{"Costume-01"});
}

TEST_F(Characters, TheNewAnimalCrossesAgainAndAgainUntilTheLevelEnds) {
    // Searches the scene at each call and is empty while no animal walks, so it serves both as a
    // question and as access.
    const auto walker = [] { return SceneObject::FindComponent<AnimalAnimator>(); };
    Enter(22);
    game.RunSeconds(7);
    for (int walk = 0; walk < 2; ++walk) {
        EXPECT_FALSE(walker());
        ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(walker()); }, 60));
        EXPECT_EQ(walker()->me, Animals::Bg_Creature_3);
        const float start = walker()->Owner().Position().x;
        // Start and facing must agree in sign: from x = -8 the right vector has to point to
        // negative x, from x = 8 it must not.
        EXPECT_EQ(walker()->Owner().Right().x < 0, start < 0) << "it walks backwards";
        ASSERT_TRUE(game.RunUntil([&] { return !walker(); }, 25));
    }
    level->animalWalk->GameOver();
    // Here the timeout is the success: the whole 50 seconds pass without a walker.
    EXPECT_FALSE(game.RunUntil([&] { return static_cast<bool>(walker()); }, 50));
}

TEST_F(Characters, NoAnimalWalksWhenTheyAreSwitchedOff) {
    Prepare(22);
    // Has to be switched off before the command that starts the level.
    QelSetting::Instance()->userSetting.animalOn = false;
    game.Run("level 22 \n wait 14");
    EXPECT_FALSE(SceneObject::FindComponent<AnimalAnimator>());
}

} // namespace
} // namespace zorbel::test
