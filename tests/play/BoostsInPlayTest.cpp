/*
 * Plays real levels with boosts and checks what they do to the board, the balls and the score.
 * Boosts chosen before the level go through EnterWith, while the later tests load a boost ball
 * directly or tap its button. The bot's WaitForTurn separates the steps: it lets an effect finish,
 * so that the counts read before and after it can be compared.
 */
#include "board/BubbleBoard.h"
#include "board/bubble/Bubble.h"
#include "board/bubble/BubbleIds.h"
#include "gamedata/inventory/BoostManager.h"
#include "platform/ui/UiEvents.h"
#include "play/LevelTest.h"
#include "play/boosts/BoostButton.h"

#include <algorithm>

namespace zorbel::test {
namespace {

class BoostsInPlay : public LevelTest {
protected:
    static constexpr int PLAIN_LEVEL = 10;

    void EnterWith(std::vector<BoostType> boosts) {
        Prepare(400);
        Enter(PLAIN_LEVEL);
        // Each boost is put in stock as well as chosen. The move comes after the loop because it
        // empties the list.
        for (const BoostType boost : boosts)
            BoostManager::Instance()->AddBoost(boost);
        BoostManager::Instance()->preLevelBoosts = std::move(boosts);
    }
    int CountOnBoard(int id) const {
        const auto& bubbles = level->_bubbleBoard->getBubbleList();
        return static_cast<int>(std::ranges::count(bubbles, id, [](const auto& bubble) { return bubble->ID; }));
    }
};

TEST_F(BoostsInPlay, PreLevelBoostsAreInPlaceBeforeTheFirstShot) {
    using enum BoostType;
    EnterWith({Arrow, DoubleScore, ThreeBubbles, PlusBalls, ThunderBubble, BigBomb_Board, Bomb_Board});
    // Read before the first turn, so that the five balls of PlusBalls show up as a difference.
    const int balls = level->RealRemaingBubble();
    ASSERT_TRUE(bot.WaitForTurn());
    game.RunSeconds(5);

    EXPECT_TRUE(level->IsAimHelperEnable());
    EXPECT_EQ(level->RealRemaingBubble(), balls + 5);
    for (const int id : {BubbleIds::THUNDER, BubbleIds::BOMB, BubbleIds::BIGBOMB})
        EXPECT_EQ(CountOnBoard(id), 1) << "id " << id;

    ASSERT_EQ(bot.Play(), driver::Bot::Outcome::Won);
    ASSERT_TRUE(game.RunUntil([&] { return !level->bubbleBoardObject->IsActive(); }));
    // The score is taken once the board is switched off but before the ending has run, since the
    // doubling shows only after it: 5000 here must become 10000.
    const int score = level->currentScore;
    bot.WaitForEnding();
    EXPECT_EQ(level->currentScore, 2 * score);
}

TEST_F(BoostsInPlay, ThePaintTrayRepaintsAColourAndGivesTouchBack) {
    EnterWith({BoostType::Splash});
    ASSERT_TRUE(game.RunUntil([&] { return level->IsChoosingPaint(); }));
    EXPECT_FALSE(level->IsGameTouchable());
    const auto lowest = level->_bubbleBoard->getBubbleList().back();
    // The colour is copied because the same bubble is looked at again after it has been repainted.
    const int color = lowest->ID, before = CountOnBoard(color);

    ASSERT_TRUE(bot.WaitForTurn());

    EXPECT_NE(lowest->ID, color);
    // At least two bubbles must have lost the colour: of 8 before, 6 at most may remain.
    EXPECT_LT(CountOnBoard(color), before - 1);
    EXPECT_FALSE(level->mp_Popup->IsActive());
}

TEST_F(BoostsInPlay, ABoostBubbleIsFetchedAndCostsNoBall) {
    EnterWith({});
    for (const BoostType boost : {BoostType::Magic, BoostType::Bomb, BoostType::Fireball, BoostType::Snake}) {
        ASSERT_TRUE(bot.WaitForTurn());
        const int balls = level->RealRemaingBubble();
        // Nothing may be won before all four have been tried.
        level->requiredSquirrel = 1000;
        level->LoadBoostBubble(boost);
        // The boost ball takes time to arrive, so it is looked for only when the next turn has
        // come.
        ASSERT_TRUE(bot.WaitForTurn());
        EXPECT_TRUE(level->HasLoadedBoostBall(BubbleIds::GetBoostBubbleId(boost))) << EnumName(boost);
        bot.Shoot(80);
        ASSERT_TRUE(bot.WaitForTurn());
        EXPECT_EQ(level->RealRemaingBubble(), balls) << EnumName(boost);
    }
}

TEST_F(BoostsInPlay, EachInLevelBoostIsTakenFromItsButtonOnce) {
    EnterWith({});
    const auto boosts = BoostManager::Instance();
    for (const BoostType boost : {BoostType::Bomb, BoostType::Magic, BoostType::Fireball, BoostType::Snake}) {
        // Exactly one is put in stock, so a count of 0 after the tap shows that the button took
        // it.
        boosts->AddBoost(boost);
        ASSERT_TRUE(bot.WaitForTurn());
        level->requiredSquirrel = 1000;
        const auto buttons = SceneObject::FindComponents<BoostButton>();
        const auto button = std::ranges::find(buttons, boost, [](const auto& found) { return found->myBoost; });
        ASSERT_NE(button, buttons.end()) << EnumName(boost);
        // The point is optional and is checked before it is dereferenced for the tap.
        const auto point = UiEvents::TapPoint((*button)->Owner());
        ASSERT_TRUE(point) << EnumName(boost);
        game.Tap(*point);
        ASSERT_TRUE(bot.WaitForTurn());
        EXPECT_TRUE(level->HasLoadedBoostBall(BubbleIds::GetBoostBubbleId(boost))) << EnumName(boost);
        EXPECT_EQ(boosts->GetBoostCount(boost), 0) << EnumName(boost);
        bot.Shoot(80);
    }
}

} // namespace
} // namespace zorbel::test
