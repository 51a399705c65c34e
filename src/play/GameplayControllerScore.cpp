/*
 * Turns pops, drops, combos and rescues into score and keeps the HUD in step with them. Bubbles
 * are gathered on KillList and DropList, and ExecuteBubbleLists sets them off together and holds
 * _isKillPending until the effects are over. Points come from the rows of GlobalData::PointReward
 * and from GiveBubblePoint; both add to currentScore, from which GetStar and GetHighScore are
 * worked out. Changes raise needUpdateHUD, which UpdateHUD clears, so several changes can share
 * one refresh.
 */
#include "play/GameplayController.h"

#include "board/BubbleBoard.h"
#include "board/IBubbleBoard.h"
#include "board/bubble/Bubble.h"
#include "foundation/lifecycle/DelayedEnable.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "play/BonusLevel.h"
#include "play/GameplayAnimReporter.h"
#include "play/hud/GameplayScoreBoard.h"
#include "play/hud/ScoreTextEffect.h"
#include "play/hud/TextEffects.h"
#include "play/scene/GameSceneController.h"
#include "presentation/effects/flights/ParticleAttractorLinear.h"
#include "presentation/effects/flights/ParticleAttractorLinearSpawner.h"
#include "shell/map/LevelSelectController.h"

#include <utility>

namespace zorbel {

namespace {

// The columns of the score rules.
constexpr int COMBO_COLUMN = 1, DROP_COLUMN = 2, LEFTOVER_COLUMN = 3;
constexpr int BUBBLE_POINTS = 10;
constexpr float DROP_SCORE_DELAY = 0.1f;
constexpr float SHOOT_WIN_BUBBLE_DELAY = 0.1f, SHOOT_WIN_BUBBLE_INITIAL_DELAY = 0.5f;

constexpr int FIRST_LEVEL_WITH_QUICK_DROPS = 50;
constexpr int COMBO_TEXT_GROUP_SIZE = 8, COMBOS_FOR_A_BOOST = 25;
/// Fewer bubbles or rows than these are "so close".
constexpr int minBubbleCount = 30, minRowCount = 4;

constexpr Color LOW_BALLS_COLOR = Color::FromHex(0xff2d3f);
constexpr Color LOW_BALLS_OUTLINE = Color::White(), BALLS_OUTLINE = Color::FromHex(0x1b2a5c);

/// The sounds of a chain climb an octave.
float RisingPitch(std::size_t index, std::size_t count) {
    // For four sounds the pitches are 1, 1.25, 1.5 and 1.75, so 2 itself is not reached. The count
    // must not be zero, which holds because callers ask from inside a loop over the same list.
    return 1 + static_cast<float>(index) / static_cast<float>(count);
}

int StepPoints(int step, int column) {
    // Steps below 0 read row 0, and steps beyond the table stop at the last row but one: with 12
    // rows, step 15 reads row 10. AddScore, by contrast, can reach the last row.
    return GlobalData::PointReward.At(Clamp(step, 0, GlobalData::PointReward.Rows() - 2), column);
}

bool IsAboutHalf(float part, int whole) {
    // A whole of zero is treated as 1 to avoid a division by zero. Of 50 bubbles, 21 to 25 count
    // as about half.
    const float share = part / static_cast<float>(std::max(whole, 1));
    return share > 0.4f && share <= 0.5f;
}

} // namespace

// A bubble may stand in one of the two lists only, so it is not both popped and dropped in the
// same batch.
bool GameplayController::IsListed(const Ref<Bubble>& bubble) const {
    return QelExtensions::Contains(KillList, bubble) || QelExtensions::Contains(DropList, bubble);
}

void GameplayController::AddBubbleToKillList(Ref<Bubble> bubble) {
    if (!IsListed(bubble))
        KillList.push_back(bubble);
}

void GameplayController::AddBubbleToDropList(Ref<Bubble> bubble, bool isOutOfBound) {
    if (!IsListed(bubble))
        DropList.push_back(bubble);
    // This applies even if the bubble was already listed: the board still has to be told to
    // process it.
    if (isOutOfBound) {
        const auto board = GetBubbleBoard();
        board->needUpdateBoard = true;
        board->_nextProcessList.push_back(bubble);
    }
}

bool GameplayController::DROP_SHALL_WAIT_FOR_KILL() const {
    // With the delay enabled, level 49 still waits for the pops and level 50 does not.
    return ENABLE_DIE_DELAY && GlobalData::Level < FIRST_LEVEL_WITH_QUICK_DROPS;
}

void GameplayController::ExecuteBubbleLists() {
    _isKillPending = true;
    float longest = 0;
    // The list is emptied before the effects start, so a bubble added while they are being set off
    // goes into the next batch and does not disturb this loop.
    const auto pops = std::exchange(KillList, {});
    for (std::size_t i = 0; i < pops.size(); ++i) {
        if (!pops[i])
            continue;
        pops[i]->volPitch = RisingPitch(i, pops.size());
        longest = std::max(longest, pops[i]->KillMe());
    }
    // Drops wait for the longest pop, or start together with the pops.
    const float dropDelay = DROP_SHALL_WAIT_FOR_KILL() ? longest : 0;
    const auto drops = std::exchange(DropList, {});
    for (std::size_t i = 0; i < drops.size(); ++i) {
        if (!drops[i])
            continue;
        // One or two falling bubbles get the full value, larger groups half of it for each bubble.
        drops[i]->flatDropSoundPercentage = drops.size() < 3 ? 100 : 50;
        drops[i]->volPitch = RisingPitch(i, drops.size());
        longest = std::max(longest, drops[i]->DropMe(dropDelay));
    }
    HoldUntilListsAreDone(longest);
}

void GameplayController::HoldUntilListsAreDone(float seconds) {
    constexpr float MARGIN = 1.2f;
    // A batch at least as long as the one before replaces the timer, while a shorter one leaves
    // the running timer in place. With the margin, a batch of 2 seconds holds for 2.4.
    if (seconds >= previosMaxDropTime) {
        Tween::Cancel(killPendingTweenId);
        killPendingTweenId = Tween::Delay(this, seconds * MARGIN, [this] {
                                 EndBoardEffects();
                                 _isKillPending = false;
                                 previosMaxDropTime = 0;
                             }).Id();
    }
    previosMaxDropTime = seconds;
}

void GameplayController::GiveBubblePoint(int points, Vec3 position, bool showTxtEffect, bool isLast) {
    needUpdateHUD = true;
    currentScore += points;
    // The points gathered since LastScore. With LastScore at 500 and a score of 620, the last
    // bubble shows 120, while the bubbles before it show their own points.
    FinalScore = currentScore - LastScore;
    if (const auto board = GetBubbleBoard(); showTxtEffect && board && ScoreTextEffect::HasInstance())
        ScoreTextEffect::Instance()->ShowScoreTxt(position, isLast ? FinalScore : points, isLast, board->ChainCount);
    if (isLast)
        CheckForComboEffect();
}

void GameplayController::AddScore(int column, int size) {
    // A size beyond the table is paid by its last row. A negative size pays nothing, though the
    // HUD is still refreshed.
    if (size >= 0)
        currentScore += GlobalData::PointReward.At(std::min(size, GlobalData::PointReward.Rows() - 1), column);
    needUpdateHUD = true;
}

Routine GameplayController::AddScoreCoroutine(int column, int size, float delay, float initialDelay) {
    co_await Seconds(initialDelay);
    // Counts down to 0 inclusive, so a size of 3 pays four steps: rows 3, 2, 1 and 0, each with
    // BUBBLE_POINTS on top.
    for (int step = size; step >= 0; --step) {
        currentScore += StepPoints(step, column);
        GiveBubblePoint(BUBBLE_POINTS);
        co_await Seconds(delay);
    }
}

void GameplayController::GiveDropReward(int size) {
    // A size of 0 has to be kept out here, because the routine would still pay one step for it.
    if (size > 0)
        StartRoutine(AddScoreCoroutine(DROP_COLUMN, size, DROP_SCORE_DELAY, 0));
}

void GameplayController::GiveComboReward() {
    AddScore(COMBO_COLUMN, comboCount);
}

RoutineHandle GameplayController::GiveWinBubbleReward(int remaining) {
    // The handle lets the caller wait for the payout or stop it.
    return StartRoutine(
        AddScoreCoroutine(LEFTOVER_COLUMN, remaining, SHOOT_WIN_BUBBLE_DELAY, SHOOT_WIN_BUBBLE_INITIAL_DELAY));
}

// Pays a single step at once, where the other overload pays a whole countdown over time.
void GameplayController::GiveWinBubbleReward(int remaining, int column) {
    currentScore += StepPoints(remaining, column);
    GiveBubblePoint(BUBBLE_POINTS);
}

int GameplayController::LeftoverBallPoints(int remaining) {
    // Gives the same sum as one paid step of the leftover column but leaves the score untouched.
    return StepPoints(remaining, LEFTOVER_COLUMN) + BUBBLE_POINTS;
}

void GameplayController::SetComboCount(int value, int groupSize) {
    comboCount = value;
    // Only notes that a text is due. CheckForComboEffect shows it when the last bubble of the shot
    // gives its points.
    if (value > 1 && groupSize >= COMBO_TEXT_GROUP_SIZE)
        showComboTextEffect = true;
    // True at 25, 50, 75 and so on. The lower bound is needed because 0 also divides evenly, and a
    // reset combo would otherwise earn a boost.
    if (value >= 1 && value % COMBOS_FOR_A_BOOST == 0 && !IsEndless() && _loadedBubble)
        LoadBoostBubble(QelRandom::pickRandom(BoostType::Bomb, BoostType::Magic), 2);
}

void GameplayController::CheckForComboEffect() {
    const auto board = GetBubbleBoard();
    // The flag is taken down first, even if there is no board or chain, so an old request cannot
    // surface after a later shot.
    if (!std::exchange(showComboTextEffect, false) || !board || board->ChainCount <= 0)
        return;
    // The chain length is copied, since the board's count may have changed by the time the delayed
    // call runs.
    Tween::Delay(this, 0, [this, chain = board->ChainCount] {
        textEffects->Combo(chain);
        GameplayAnimReporter::Instance()->SpecialAnim(SpecialState::Combo);
    });
}

void GameplayController::IncreaseSquirrel() {
    // This count runs ahead of currentSquirrel and is compared for equality, so the preparations
    // for the win are made once and further rescues do not repeat them.
    if (++futureCurrentSquirrel == requiredSquirrel) {
        isGameAboutToWin = true;
        SetIsGameTouchActive(false);
        if (delayedEnable && !IsFirstOfTwoAttacks())
            delayedEnable->HideWhiteLines();
        // No shot is left to bank.
        QelExtensions::SafeSetActive(reboundAimHelper, false);
        BubbleBoard::GameAboutToWin.Raise();
    }
    if (rescuedBirdIcon)
        rescuedBirdIcon->SetTrigger("wiggle");
    ++currentSquirrel;
    GameplayAnimReporter::Instance()->SpecialAnim(SpecialState::BirdRescued);
    // The count is read when the delayed call runs, so rescues added in the meantime are included.
    Tween::Delay(this, 0, [this] {
        needUpdateHUD = true;
        if (currentSquirrel >= requiredSquirrel) {
            _bubbleBoard->DropEveryThing();
            gameSceneController->EnableBottomPanel(false);
        }
    });
}

// Expects the targets in rising order and walks down from the highest. With targets 100, 200 and
// 300, a score of 250 fails the third, meets the second and gives 2 stars. A score below the first
// target, or an empty list, gives 0.
int GameplayController::GetStar() const {
    int stars = static_cast<int>(starTargets.size());
    while (stars > 0 && currentScore < starTargets[stars - 1])
        --stars;
    return stars;
}

int GameplayController::GetHighScore() const {
    return std::max(LevelPlayerPrefs::GetScore(GlobalData::Level), currentScore);
}

void GameplayController::UpdateHUD() {
    // Cleared before the early return, so endless play does not leave the request standing.
    needUpdateHUD = false;
    if (IsEndless())
        return;
    if (txtRescuedBirdCount) {
        const int rescued =
            BonusLevel::startBonusLevel ? GameplayAnimReporter::Instance()->birdLanded : currentSquirrel;
        // The shown count is capped: with seven rescued and five required, the label reads 5/5.
        txtRescuedBirdCount->text = Format("{0}/{1}", std::min(rescued, requiredSquirrel), requiredSquirrel);
    }
    UpdateBallCounter();
}

void GameplayController::UpdateBallCounter() {
    // Winning a double-boss level announces the bonus level while its own last balls are still on show.
    const bool isBonus = BonusLevel::startBonusLevel && !levelCleared;
    // Without the label there is no number to show, so the balls are then presented as unlimited.
    const bool isUnlimited = LevelSelectController::UsingLevelUp || isBonus || !txtRemainingBubble;
    QelExtensions::SafeSetActive(InfiniteBalls, isUnlimited);
    if (!txtRemainingBubble)
        return;
    const int balls = RealRemaingBubble();
    if (isUnlimited)
        txtRemainingBubble->Owner().SetActive(false);
    else if ((balls > 0 || !gameEnded) && !(levelCleared && BonusLevel::startBonusLevel))
        txtRemainingBubble->Owner().SetActive(true);

    // The warning colours start at TENSION_BALLS itself and are dropped once the level is won.
    const bool isLow = balls <= AppConfig::TENSION_BALLS && !levelCleared;
    txtRemainingBubble->color = isLow ? LOW_BALLS_COLOR : Color::White();
    txtRemainingBubble->outline = isLow ? LOW_BALLS_OUTLINE : BALLS_OUTLINE;
    // A boost shot is made up for by a free ball, so the number does not dip meanwhile.
    const bool awaitsFreeBall = isLastBubblePowerupBubble() && remainBubbleShoot > 0 && !levelCleared;
    // While a free ball is due, the old number stays; the colours above have already been updated.
    if (!awaitsFreeBall)
        txtRemainingBubble->text = std::to_string(balls);
}

void GameplayController::SpawnBubbleScoreEffect(Vec3 position) {
    constexpr float SPREAD = 1.25f;
    if (!scoreBoard || !ParticleAttractorLinearSpawner::HasInstance())
        return;
    if (const auto sparks = ParticleAttractorLinearSpawner::Instance()->GetParticleAttractor()) {
        // The sparks start up to 1.25 units to either side and only upwards from the given place,
        // which keeps several of them apart.
        sparks->Owner().SetPosition(position + Vec3{Random::Range(-SPREAD, SPREAD), Random::Range(0.f, SPREAD), 0});
        sparks->Owner().SetActive(true);
        sparks->StartParticleAttractor(scoreBoard->scoreObj);
    }
}

void GameplayController::CheckForGratificationText() {
    constexpr int LAST_BALLS = 2, BALLS_BETWEEN_TEXTS = 5;
    // If the halfway text has been shown, more than five balls must have gone since then: shown at
    // 10 balls, it blocks this text until 4 are left.
    if (!isShownSoCloseText && RealRemaingBubble() <= LAST_BALLS && IsSoClose() &&
        (!isShownHalfWayText || halfWayBubbleCount - remainBubbleShoot > BALLS_BETWEEN_TEXTS)) {
        isShownSoCloseText = true;
        textEffects->ShowGratification(true);
    }
    if (!isShownHalfWayText && IsHalfWay() && UsedBalls() >= BALLS_BETWEEN_TEXTS) {
        isShownHalfWayText = true;
        // Kept so that the check above can measure the distance between the two texts.
        halfWayBubbleCount = remainBubbleShoot;
        textEffects->ShowGratification(false);
    }
}

bool GameplayController::IsSoClose() const {
    const auto board = GetBubbleBoard();
    return board &&
           (std::ssize(board->getBubbleList()) < minBubbleCount || board->GetNumberOfRemainingRows() < minRowCount);
}

bool GameplayController::IsHalfWay() const {
    const auto board = GetBubbleBoard();
    // Either the bubbles or the rows may meet the condition. A lowestBubbleY of -9 gives 8, and 8
    // of 18 rows is a share of about 0.44.
    return board && (IsAboutHalf(static_cast<float>(board->getBubbleList().size()), board->BubbleCount) ||
                     IsAboutHalf(std::abs(board->lowestBubbleY + 1), board->RowCount));
}

void GameplayController::ResetGratificationValue() {
    // halfWayBubbleCount can keep its old value, since it is read only after the halfway text has
    // been shown again.
    isShownSoCloseText = isShownHalfWayText = false;
}

void GameplayController::ShowGratifications() {
    // Picks one of the two kinds at random and neither checks nor sets the flags that limit the
    // texts during play.
    textEffects->ShowGratification(QelRandom::getRandomBool());
}

} // namespace zorbel
