#pragma once

#include "board/IBubbleBoard.h"
#include "driver/Driver.h"
#include "driver/ShotPlanner.h"
#include "platform/core/Random.h"

namespace zorbel {
class GameplayController;
}

namespace zorbel::driver {

/// Plays the open level by touches alone, in either aiming mode. It swaps when that gives the better shot, closes the
/// tutorials and uses the paint tray, but presses no boost button and answers no pop-up at the end.
class Bot {
public:
    struct Options {
        /// Otherwise it wastes its balls.
        bool triesToWin = true;
        /// The standard deviation of its aim, in degrees. A fair player has about 1.5.
        float aimError = 0;
        /// How far it misjudges what a shot is worth: each worth is taken times e to a bell-shaped draw with this
        /// standard deviation.
        float judgementError = 0;
        /// The share of its turns in which it fires in haste, anywhere in the cannon's fan.
        float hastyShots = 0;
        /// It swaps only when the ball in the cannon pops nothing and the next one would pop something. Otherwise it
        /// swaps whenever that gives the better shot.
        bool swapsOnlyWhenStuck = false;
        std::uint64_t seed = 1;
        /// Each board gets all the balls it wants, and the bot counts those it needed.
        bool hasUnlimitedBalls = false;
        /// Otherwise it marks the level-up's help as seen before it plays, since taking that help, which comes when
        /// the balls run low, gives unlimited balls and so decides the level.
        bool takesLevelUpHelp = false;
    };
    /// A board played with unlimited balls.
    struct BoardPlayed {
        /// The number of the row and layout.
        int layout = 0;
        /// The fewest balls it could have begun with and still won, and those it had used up when it won.
        int ballsNeeded = 0, ballsUsed = 0;
        /// At the end, less what the balls left over added. A second attack's includes the first's.
        int score = 0;
    };
    enum class Outcome { Won, OutOfBalls };

    /// The standard deviation of a fair player's aim, in degrees: that of the balls' measurement.
    static constexpr float FAIR_AIM = 1.5f;
    /// Plays as a person does, whom the star scores are measured with (docs/levels.md): a looser aim, a rough eye for
    /// which shot is best, a hasty shot now and then, and a swap only when stuck.
    static Options Person(std::uint64_t seed);

    Bot(Driver& driver, Options options) : driver(driver), options(options), hand(options.seed) {}

    /// Opens a level as the map's Play button does, starting the game first if need be. Returns as the level appears.
    static void OpenLevel(Driver& driver, int level);

    /// Until the level is decided, both attacks of a double boss included. The closing sequence has yet to run.
    Outcome Play();
    /// Until the win menu or the continue offer is open, or a bonus level has left for the map.
    void WaitForEnding();
    /// Until a shot can be made. False when the level is decided instead.
    bool WaitForTurn();
    /// The best shot or the worst, after a swap if need be.
    void TakeTurn();
    /// A shot that pops nothing, where the ball sits furthest from its own colour, after a swap if need be.
    void Miss();
    void Shoot(float angle);
    void Swap();

    int ShotsUsed() const { return shotsUsed; }
    const std::vector<BoardPlayed>& BoardsPlayed() const { return boardsPlayed; }

private:
    bool IsDecided() const;
    bool IsMyTurn() const;
    std::string Describe() const;
    /// Closes an advert that opened while the level was being played, which only a stray tap opens, and fails.
    void RefuseAdvert();
    /// Fails when a control of the screen stands where the shot at that angle would tap, so that it is not pressed.
    void RequireClearAim(float angle);
    void AnswerPrompts();
    /// Taps the button of a lesson that stands over the level, if one does.
    bool TapLesson();
    void UsePaintTray();
    ShotPlanner::Shot Choose(const ShotPlanner& planner, int id);
    void DragAimTo(float angle);
    Vec2 AimPoint(float angle) const;
    float AimError();
    /// A bell-shaped draw with a standard deviation of 1.
    float Bell();
    void CountBalls();
    void EndCounting();

    Driver& driver;
    Options options;
    RandomGenerator hand;
    Ref<GameplayController> level;
    int shotsUsed = 0, refusedShots = 0;
    Ref<IBubbleBoard> countedBoard;
    /// Of the counted board, with all that was added.
    int ballsGiven = 0;
    std::vector<BoardPlayed> boardsPlayed;
};

} // namespace zorbel::driver
