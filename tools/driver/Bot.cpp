/*
 * Plays a level through the screen as a player does, with taps and drags at points worked out from
 * the scene. OpenLevel brings the game to a level; Play then alternates between WaitForTurn and
 * TakeTurn until the level is decided, and WaitForEnding sees the closing sequence through.
 * WaitForTurn sets `level`, which the methods that aim, shoot and count read without a check, so
 * it has to run before them. With unlimited balls, boardsPlayed records what each board took. A
 * wait that runs out or a state that allows no move ends in CommandFailed.
 */
#include "driver/Bot.h"

#include "board/BubbleBoard.h"
#include "board/aim/ArrowController.h"
#include "board/bubble/Bubble.h"
#include "foundation/Constants.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/services/AdvertCard.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/UiEvents.h"
#include "play/AimRules.h"
#include "play/GameplayController.h"
#include "play/levelup/LevelUpTutorial.h"
#include "play/menus/WinMenuPopUp.h"
#include "play/scene/GameSceneController.h"
#include "settings/help/NewBallHelper.h"
#include "shell/QelLoading.h"
#include "shell/map/LevelSelectController.h"
#include "story/lantern/LanternHandler.h"
#include "story/lovetale/LoveTalePopups.h"
#include "story/wager/WagerEventManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>

namespace zorbel::driver {
namespace {

constexpr double LONGEST_WAIT = 90;
// Bounds the shots fired and, counted apart, the taps that fired nothing, so that neither can keep
// the bot going for ever.
constexpr int MOST_SHOTS = 1000;
constexpr int FRAMES_BETWEEN_ANSWERS = 40;
/// How far from the cannon it touches, in world units.
constexpr float REACH = 1.6f;
/// Unlimited, as far as any board can tell.
constexpr int PLENTY_OF_BALLS = 10'000;

Vec2 OnScreen(Vec3 point) {
    return Vec2(Camera::Main()->WorldToScreenPoint(point));
}

bool IsTransitionOver() {
    return QelLoading::HasInstance() && QelLoading::Instance()->IsSnowFlakeHidden();
}

void Require(bool met, const char* otherwise) {
    if (!met)
        throw CommandFailed(otherwise);
}

} // namespace

Bot::Options Bot::Person(std::uint64_t seed) {
    // The aim is off by 2.5 degrees as a standard deviation. A judgement error of 0.6 multiplies a
    // shot's worth by e^0.6, about 1.8, for a draw of 1, and about 12 turns in 100 are shot
    // without looking.
    return {.aimError = 2.5f, .judgementError = 0.6f, .hastyShots = 0.12f, .swapsOnlyWhenStuck = true, .seed = seed};
}

void Bot::OpenLevel(Driver& driver, int level) {
    namespace Levels = Constants::Levels;
    // A fresh install would go to level 1 by itself, and use up its first attempt.
    Prefs::SetInt("FirstTimeOpenApp", 1);
    driver.Start();
    Require(
        driver.RunUntil([] { return IsTransitionOver() && (Levels::IsMenu() || Levels::IsMap() || Levels::IsGame()); }),
        "the game has not come up");
    WagerEventManager::IsWagerLevel = false;
    GlobalData::Level = LevelSelectController::QueuedLevel = level;
    // With no life left the level is opened all the same, and none is taken.
    if (ItemManager::Lifes > 0)
        ItemManager::Instance()->SpendLife(1);

    const auto current = [] { return GameplayController::HasInstance() ? GameplayController::Instance() : nullptr; };
    const auto previous = current();
    QelLoading::Instance()->ShowLevelLoadingEffect(Levels::GAME);
    // A level may already be open at the call. The wait is for its controller to be gone as well
    // as for a new one to stand, or the old one would pass for the level just asked for.
    Require(driver.RunUntil([&] { return !previous && current() && IsTransitionOver(); }), "the level does not open");
}

Bot::Outcome Bot::Play() {
    if (!options.takesLevelUpHelp)
        UnlockManager::SetLevelUpStatus(true);
    while (WaitForTurn()) {
        Require(shotsUsed < MOST_SHOTS, "the level does not end");
        // Has to come between the wait and the shot: the wait may bring a new board, and the count
        // includes the ball that is about to be shot.
        if (options.hasUnlimitedBalls)
            CountBalls();
        TakeTurn();
    }
    // An ended game alone does not mean a loss. It is lost only if, besides, no winning animation
    // runs and the level is not marked as cleared.
    const bool hasWon = !(level->gameEnded && !level->youWinAnimInProgress && !level->levelCleared);
    if (options.hasUnlimitedBalls && hasWon)
        EndCounting();
    return hasWon ? Outcome::Won : Outcome::OutOfBalls;
}

void Bot::CountBalls() {
    // A level can put up a second board. Each new one gets its own supply and its own record,
    // while later turns on the same board only update the last record.
    if (!countedBoard || countedBoard.Get() != level->_bubbleBoard.Get()) {
        countedBoard = level->_bubbleBoard;
        level->remainBubbleShoot += PLENTY_OF_BALLS;
        // Read after the supply is added, so that the count for this board starts at zero.
        ballsGiven = level->RealRemaingBubble();
        boardsPlayed.push_back(
            {.layout = GlobalData::GetCurrentLevelMapped(LevelSelectController::IsSecondWitchAttack)});
    }
    // This shot needs a ball of its own.
    BoardPlayed& board = boardsPlayed.back();
    // With 10,030 balls given and 10,027 left, three are gone and this shot is the fourth, so the
    // board needs 4. The maximum keeps an earlier peak when balls won on the way push the
    // difference down again.
    board.ballsNeeded = std::max(board.ballsNeeded, ballsGiven - level->RealRemaingBubble() + 1);
    // Stands for a board that is followed by another. For the last one EndCounting puts in the
    // real number.
    board.ballsUsed = board.ballsNeeded;
}

void Bot::EndCounting() {
    Require(!boardsPlayed.empty(), "the level was won without a shot");
    // No shot is to come, so nothing is added here, and balls won back can make this less than
    // ballsNeeded. It has to be read before the remaining balls are set to zero.
    boardsPlayed.back().ballsUsed = ballsGiven - level->RealRemaingBubble();
    // The closing sequence would shoot off every ball that is left, and score each.
    level->remainBubbleShoot = 0;
}

void Bot::WaitForEnding() {
    const auto hasEnded = [this] {
        if (!level)
            return true;
        const auto scene = level->gameSceneController;
        // A love-tale level ends in the tale's own pop-ups.
        const auto taleWon = SceneObject::FindComponent<LoveTaleWinPopup>();
        // The wait ends with whichever comes first: the win menu, the menu to continue, or the
        // tale's pop-up.
        return UiEvents::IsVisible(scene->winMenuPopUp->Owner()) || UiEvents::IsVisible(*scene->ContinueMenu) ||
               (taleWon && UiEvents::IsVisible(taleWon->Owner()));
    };
    Require(driver.RunUntil(hasEnded, LONGEST_WAIT), "the level's closing sequence does not end");
    if (options.hasUnlimitedBalls && !boardsPlayed.empty()) {
        // Takes the points for leftover balls out of the score, so that it tells how the board was
        // played and not how many balls remained. With 3 left, the points for 0, 1 and 2 remaining
        // are taken off.
        int leftoverPoints = 0;
        for (int remaining = 0; remaining < level->BallsLeftAtWin(); ++remaining)
            leftoverPoints += GameplayController::LeftoverBallPoints(remaining);
        boardsPlayed.back().score = level->currentScore - leftoverPoints;
    }
}

bool Bot::IsDecided() const {
    return level->gameEnded || level->youWinAnimInProgress;
}

bool Bot::IsMyTurn() const {
    const auto board = level->_bubbleBoard.As<HexBoard>();
    const bool isSettled = board && !board->needUpdateBoard && !level->needUpdateBullet;
    // Even when the game would accept a shot, something may lie over the board. The point straight
    // above the cannon and the loaded ball itself both have to be free, or a tap would land on a
    // control.
    return isSettled && level->IsReadyToAim() && level->CanLoadBoostBubble() &&
           !(level->_waitingBubble && level->_waitingBubble->isMoving) &&
           !UiEvents::IsOverUi(AimPoint(AimRules::STRAIGHT_UP)) &&
           !UiEvents::IsOverUi(OnScreen(level->LoadedBubblePos()));
}

bool Bot::WaitForTurn() {
    Require(driver.RunUntil([] { return GameplayController::HasInstance() && IsTransitionOver(); }),
            "no level is open");
    // Fetched again on each call, so a controller kept from an earlier level is not used for this
    // one.
    level = GameplayController::Instance();
    // Counts from 1, so the first answer to a prompt comes after a full interval and not at once.
    // The limit is for one turn, not for the level.
    for (int frame = 1; frame < LONGEST_WAIT * Time::FRAMES_PER_SECOND; ++frame) {
        if (IsDecided())
            return false;
        // Comes before the test for the turn, so that no shot is tapped into an advert.
        RefuseAdvert();
        if (IsMyTurn())
            return true;
        if (frame % FRAMES_BETWEEN_ANSWERS == 0)
            AnswerPrompts();
        driver.RunFrames();
    }
    throw CommandFailed("the level takes no more shots, and does not end: " + Describe());
}

std::string Bot::Describe() const {
    const auto board = level->_bubbleBoard.As<HexBoard>();
    return fmt::format(
        "{} bubbles, {} of {} rescued, {} balls, {} flying; touch {}, paused {}, scrolling {}, popping {}",
        board->getBubbleList().size(), level->currentSquirrel, level->requiredSquirrel, level->RealRemaingBubble(),
        level->_flyingBubbles.size(), level->IsGameTouchActive(), level->gamePaused, board->needUpdateMoving,
        level->IsKillPending());
}

void Bot::RefuseAdvert() {
    if (!AdvertCard::Current())
        return;
    // The advert is closed before the failure is thrown, so it does not stay in the way of the
    // commands that follow.
    Require(driver.RunUntil(&AdvertCard::CanClose, AdvertCard::COUNTDOWN_SECONDS + 1), "an advert cannot be closed");
    AdvertCard::Close();
    throw CommandFailed("an advert opened over the level as it was played: " + Describe());
}

void Bot::RequireClearAim(float angle) {
    const Vec2 point = AimPoint(angle);
    // A lesson over the board is answered, and a control that is on its way out, as a banner's is, gets a moment to go.
    for (int frame = 0; frame < 3 * Time::FRAMES_PER_SECOND && UiEvents::IsOverUi(point); ++frame) {
        // Frame 0 counts too, so a lesson that is already open is tapped at once and then again
        // after each interval.
        if (frame % FRAMES_BETWEEN_ANSWERS == 0)
            TapLesson();
        driver.RunFrames();
    }
    if (const SceneObject* cover = UiEvents::IsOverUi(point) ? UiEvents::TopObjectAt(point) : nullptr)
        throw CommandFailed(
            fmt::format("the shot at {:.0f} degrees would tap {}, which covers the board", angle, cover->Path()));
}

void Bot::AnswerPrompts() {
    // Comes first, because the tray wants a bubble and a bottle, which neither a lesson's button
    // nor a swap would give it.
    if (level->IsChoosingPaint()) {
        UsePaintTray();
        return;
    }
    // There is nothing to answer while the game runs and the way up is free. Before the start, a
    // cover over the board is left alone as well.
    if (!level->gamePaused && !(level->gameStarted && UiEvents::IsOverUi(AimPoint(AimRules::STRAIGHT_UP))))
        return;
    // A tutorial ends with its button, with a touch of the boost it shows, or with a swap.
    if (!TapLesson())
        Swap();
}

bool Bot::TapLesson() {
    // The level-up's help, which comes when the balls run low, can only be taken; the lantern's hints have an okay.
    const auto isLesson = [](const SceneObject& object) {
        if (object.GetComponentInParent<NewBallHelper>() || object.GetComponentInParent<LevelUpTutorial>())
            return true;
        if (!LanternHandler::HasInstance())
            return false;
        return std::ranges::any_of(LanternHandler::Instance()->tutorialObjs,
                                   [&](const Ref<SceneObject>& hint) { return hint && object.IsInside(*hint); });
    };
    const auto tappables = UiEvents::Tappables();
    // Goes through the list from its end and taps one control at most. The next answer looks
    // afresh, as the tap may have changed the screen.
    for (const Tappable& tappable : tappables | std::views::reverse) {
        if (tappable.tapPoint && tappable.interactable && isLesson(*tappable.object)) {
            driver.Tap(*tappable.tapPoint);
            return true;
        }
    }
    // Tells AnswerPrompts that no button was found, upon which it tries a swap.
    return false;
}

void Bot::UsePaintTray() {
    const auto& bubbles = level->_bubbleBoard->getBubbleList();
    const auto lowest =
        std::find_if(bubbles.rbegin(), bubbles.rend(), [](const auto& bubble) { return bubble->ID <= 6; });
    // The search ran from the end of the list, so it found the last bubble whose ID is at most 6.
    // Bubbles with a higher ID are passed over.
    Require(lowest != bubbles.rend(), "there is nothing to paint");
    driver.Tap(OnScreen((*lowest)->Owner().Position()));
    driver.RunSeconds(0.6);
    // The first bottle that can be tapped is taken. If none can be yet, nothing is tapped, and the
    // next round of AnswerPrompts starts over.
    for (const auto& bottle : level->mp_Bottles) {
        if (const auto point = UiEvents::TapPoint(*bottle)) {
            driver.Tap(*point);
            return;
        }
    }
}

ShotPlanner::Shot Bot::Choose(const ShotPlanner& planner, int id) {
    auto shots = planner.Options(id);
    if (shots.empty())
        return {};
    if (options.triesToWin) {
        // The factor is always positive, so the error can reorder shots but never turns a bad one
        // into a good one: worths of -2 and 3 keep their signs. Without an error nothing is drawn
        // at random.
        if (options.judgementError > 0)
            for (ShotPlanner::Shot& shot : shots)
                shot.worth *= std::exp(options.judgementError * Bell());
        return std::ranges::max(shots, {}, &ShotPlanner::Shot::worth);
    }
    // A bot that does not try to win takes the shot that matters least either way: of the worths
    // -3, 1 and 5 it picks 1.
    return std::ranges::min(shots, {}, [](auto shot) { return std::abs(shot.worth); });
}

void Bot::TakeTurn() {
    // The option is tested first, so a bot without hasty shots draws no number here.
    if (options.hastyShots > 0 && hand.Range(0.f, 1.f) < options.hastyShots) {
        Shoot(hand.Range(AimRules::MIN_ROTATION_ANGLE, AimRules::MAX_ROTATION_ANGLE));
        return;
    }
    const ShotPlanner planner(*level);
    const auto shot = Choose(planner, level->_loadedBubble->ID);
    const bool canSwap = options.triesToWin && level->_waitingBubble && !LevelSelectController::UsingLevelUp;
    const auto isBetter = [&](const ShotPlanner::Shot& next) {
        // One kind of player swaps only when the loaded ball pops nothing and the waiting one
        // does. The other swaps for any shot of greater worth, even if both pop.
        return options.swapsOnlyWhenStuck ? !shot.pops && next.pops : next.worth > shot.worth;
    };
    if (canSwap && isBetter(Choose(planner, level->_waitingBubble->ID))) {
        Swap();
        // The swap takes time and may even see the level decided, in which case no shot is due.
        // The planner is built anew because another ball is now loaded and the board may have
        // changed.
        if (WaitForTurn())
            Shoot(Choose(ShotPlanner(*level), level->_loadedBubble->ID).angle + AimError());
    } else {
        Shoot(shot.angle + AimError());
    }
}

void Bot::Miss() {
    const auto worst = [this] {
        // Plans afresh on each call, since the second call comes after a swap and has to see the
        // other ball.
        const auto shots = ShotPlanner(*level).Options(level->_loadedBubble->ID);
        std::optional<ShotPlanner::Shot> found;
        for (const auto& shot : shots)
            if (!shot.pops && (!found || shot.worth < found->worth))
                found = shot;
        return found;
    };
    auto shot = worst();
    if (!shot && level->_waitingBubble && !LevelSelectController::UsingLevelUp) {
        Swap();
        Require(WaitForTurn(), "the level was decided by a swap");
        shot = worst();
    }
    // Reached with nothing when all the shots of the loaded ball pop something and the other ball
    // is no help or cannot be swapped in.
    Require(shot.has_value(), "every shot pops something");
    // Shot without the aim error, which could turn the chosen miss into a hit.
    Shoot(shot->angle);
}

void Bot::Swap() {
    // Returns as soon as the tap is made. The balls are still changing places then, so WaitForTurn
    // has to pass before the next shot.
    driver.Tap(OnScreen(level->waitingPosition->Position()));
}

void Bot::Shoot(float angle) {
    // The aim error can carry an angle past the edge of the fan, so it is brought back before the
    // checks and the tap use it.
    angle = AimRules::ClampToFan(angle);
    RequireClearAim(angle);
    if (!level->TapToShoot()) {
        // The drag begins where the arrow points now, so that spot has to be free as well as the
        // target.
        RequireClearAim(level->_shootArrow->Owner().LocalAngle());
        DragAimTo(angle);
    }
    // Kept from before the tap, to compare with the ball that the game last shot. If they differ,
    // the tap fired nothing; the next turn tries again, and the 1000th such refusal gives up.
    const auto ball = level->_loadedBubble;
    driver.Tap(AimPoint(angle));
    if (level->_lastHittedBubble == ball)
        ++shotsUsed;
    else
        Require(++refusedShots < MOST_SHOTS, "the cannon does not fire");
}

void Bot::DragAimTo(float angle) {
    // Held for too long to count as the tap that shoots.
    InputFeed::Press(AimPoint(level->_shootArrow->Owner().LocalAngle()));
    driver.RunSeconds(0.25);
    InputFeed::Move(AimPoint(angle));
    // Press, move and release each get frames of their own, so the game takes them in one after
    // the other and not as a single touch.
    driver.RunFrames(2);
    InputFeed::Release(AimPoint(angle));
    driver.RunFrames(2);
}

Vec2 Bot::AimPoint(float angle) const {
    // The check for covers and the tap itself both use this point, so what was found clear is what
    // gets touched.
    return OnScreen(level->LoadedBubblePos() + Vec3(REACH * AimRules::Direction(angle), 0));
}

float Bot::AimError() {
    // Bell stays within 3 either way, so an aim error of 2.5 never strays by more than 7.5
    // degrees.
    return options.aimError * Bell();
}

float Bot::Bell() {
    // Three even draws add up to a bell with a deviation of 1.
    return hand.Range(-1.f, 1.f) + hand.Range(-1.f, 1.f) + hand.Range(-1.f, 1.f);
}

} // namespace zorbel::driver
