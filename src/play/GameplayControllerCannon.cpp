/*
 * Feeds the cannon, fires it, and keeps the count of balls. A bubble is made in the waiting place
 * by CreateBubbleBullet, moved to the loaded place by LoadBubbleBullet, and sent off by
 * ShootBubble into _flyingBubbles, where UpdateFlyingBubbles moves it. A ball is paid for when its
 * bubble is made, not when it is shot, so the counting methods must also look at what sits in the
 * cannon. Code that changes either place calls ReportCannonBubbles so the cannon's effects follow.
 */
#include "play/GameplayController.h"

#include "board/BubbleBoard.h"
#include "board/IBubbleBoard.h"
#include "board/aim/Canon.h"
#include "board/bubble/Bubble.h"
#include "board/bubble/BubbleIds.h"
#include "events/short/PowerUpRushCannonUI.h"
#include "foundation/QelLog.h"
#include "foundation/input/QelTouchInput.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Label.h"
#include "play/AimRules.h"
#include "play/BonusLevel.h"
#include "play/GameplayAnimReporter.h"
#include "play/hud/GameplayScoreBoard.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/effects/flights/BonusBubbleEffect.h"
#include "services/analytics/LevelPlayMonitor.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/map/LevelSelectController.h"

#include <algorithm>
#include <utility>

namespace zorbel {

namespace {

constexpr float PACK_BUBBLE_TIME = 0.3f;
constexpr float CANNON_RESET_DELAY = 0.2f;
/// Where a new bubble comes out of the cannon, from the loaded place.
constexpr Vec3 waitingBubbleRelatingPos{0, -0.2f, 0};
constexpr Vec3 LOADING_BUBBLE_MANIPULATE_UP{2.8f, 3, 0};
constexpr float IN_POSITION_DISTANCE = 0.06f;
// Scripted colours are used up to and including this level.
constexpr int LAST_SCRIPTED_LEVEL = 8;
constexpr int MIN_BALL_USED_BEFORE_BUTTON_VISIBIITY = 5;
// Colour ids 1 to 7 take trail tints 0 to 6, and the tint at index 7 belongs to the bomb.
constexpr int TRAIL_COLORS = 7;
// Ids that RecolorIfGone leaves alone. This list is wider than CANNON_BOOSTS, as it also holds
// ROWBOMB and PARACHUTEBOMB.
constexpr std::array boostBubbleIds{BubbleIds::MAGIC,         BubbleIds::BOMB,     BubbleIds::ROWBOMB,
                                    BubbleIds::PARACHUTEBOMB, BubbleIds::FIREBALL, BubbleIds::SNAKE};

} // namespace

// Tries the scripted queue, then the rebound tutorial's colour, then the board. A call is not a
// mere look: on a scripted level it takes a colour off the queue.
int GameplayController::GetRandomColorBubble(bool isReshuffle) {
    if (GlobalData::Level <= LAST_SCRIPTED_LEVEL && !specialLevelBallQueue.empty()) {
        const int color = specialLevelBallQueue.front();
        specialLevelBallQueue.pop_front();
        return color;
    }
    if (GlobalData::Level == REBOUND_TUTORIAL_LEVEL) {
        // Chosen once and kept, so later bubbles on this level get the same colour.
        if (!comboColorId)
            comboColorId = ReboundTutorialColor();
        return *comboColorId;
    }
    return _bubbleBoard->GetNextCannonBubble(isReshuffle);
}

// Fills the waiting place, with id as the colour or 0 to have one drawn. With no balls left it
// returns at once and leaves the current waiting bubble as it is.
void GameplayController::CreateBubbleBullet(int id) {
    if (remainBubbleShoot == 0)
        return;
    // Drawn even when id is given, so the scripted queue moves on by one for each bubble either
    // way.
    const int nextColor = GetRandomColorBubble();
    const int color = id != 0 ? id : nextColor;
    // Whatever still waits is destroyed here. A caller that wants to keep it must take it out of
    // _waitingBubble first, as LoadBubbleBullet and CreateBonusWaitingBubble do.
    Destroy(_waitingBubble ? Ref(&_waitingBubble->Owner()) : nullptr);
    _waitingBubble = nullptr;
    // A colour below 1 means no bubble: the waiting place stays empty and no ball is paid for.
    if (color >= 1) {
        _waitingBubble =
            Instantiate(bubblePrefab, LoadedBubblePos() + waitingBubbleRelatingPos, waitingPosition->Rotation());
        Bubble& bubble = *_waitingBubble;
        bubble.Owner().SetLocalScale(0);
        bubble.Owner().tag = "flyingbubble";
        bubble.SetMotionDelegate(
            [self = Ref(this)](Vec3 at, Ref<Bubble> shot) { return self->onBubbleMove(at, shot); });
        bubble.SetBubbleColor(color);
        // Must come after the ordinary colour is set, or that colour would overwrite the free
        // boost.
        SetBoostBubbleFree();
        bubble.isMoving = true;
        bubble.moveTo(waitingPosition->Position(), PACK_BUBBLE_TIME);
        bubble.scaleTo(Bubble::WAITING_SCALE, PACK_BUBBLE_TIME);
        PayForBall();
    }
    ReportCannonBubbles();
}

void GameplayController::PayForBall() {
    // A boost took the place of a ball that had been paid for, so the next one is free.
    if (isLastBubblePowerupBubble())
        lastShotId = 0;
    else if (!BonusLevel::startBonusLevel)
        --remainBubbleShoot;
}

// Expects the loaded place to be empty, because a bubble still held there would be dropped without
// being destroyed.
void GameplayController::LoadBubbleBullet() {
    if (!_waitingBubble)
        return;
    _loadedBubble = std::exchange(_waitingBubble, nullptr);
    _loadedBubble->Owner().SetLocalScale(Bubble::DEFAULT_SCALE);
    // In level-up play an ordinary bubble is about to be replaced by a boost, which the character brings.
    if (!LevelSelectController::UsingLevelUp || IsLoadedBubbleIsBoost())
        _loadedBubble->moveTo(LoadedBubblePos(), loadingBubbleTime, Vec3(0), [this] { LoadingBubbleReached(); });
    // Refills the waiting place just emptied; with no balls left it stays empty.
    CreateBubbleBullet();
    ReportCannonBubbles();
    ResetArrow();
    if (TapToShoot())
        CancelAim();
    else
        HideAim();
}

void GameplayController::LoadingBubbleReached() {
    OnAimSettingUpdate();
    // A finger put down while the bubble was still moving has had its touch start already, so it
    // is replayed here and aiming can begin without lifting it.
    if (QelTouchInput::IsTouch())
        TouchBegan(MainCamera->ScreenToWorldPoint(QelTouchInput::GetTouchPosition()));
    ShowBoostBubbleEffect();
    ShowReboundHelper();
}

// Moves the waiting bubble aside to the bonus place, then makes another in its stead, so three
// bubbles can be held at once.
void GameplayController::CreateBonusWaitingBubble() {
    if (_waitingBubble) {
        _bonusWaitingBubble = std::exchange(_waitingBubble, nullptr);
        isUsingBonusBubble = true;
        _bonusWaitingBubble->moveTo(bonusWaitingPosition->Position(), PACK_BUBBLE_TIME, LOADING_BUBBLE_MANIPULATE_UP);
        _bonusWaitingBubble->scaleTo(Bubble::WAITING_SCALE, PACK_BUBBLE_TIME);
    }
    CreateBubbleBullet();
}

// Bubbles in flight are hidden and credited back through HideFlyingBubbles. With lastShotId at 0,
// the next bubble is charged as an ordinary one, even after a boost shot.
void GameplayController::EmptyCannon() {
    for (const auto& bubble : {std::exchange(_loadedBubble, nullptr), std::exchange(_waitingBubble, nullptr)})
        if (bubble)
            Destroy(bubble->Owner());
    HideFlyingBubbles();
    HideBoostEffect();
    boostLoadingState = BoostLoadingState::Idle;
    lastShotId = 0;
    ReportCannonBubbles();
}

// The request flag is cleared even when the board is empty, where there are no colours to match.
void GameplayController::UpdateBulletBubbles(bool checkLoaded, bool checkWaiting) {
    needUpdateBullet = false;
    if (_bubbleBoard->getBubbleList().empty())
        return;
    if (checkWaiting && _waitingBubble)
        RecolorIfGone(*_waitingBubble);
    if (checkLoaded && _loadedBubble)
        RecolorIfGone(*_loadedBubble);
    ReportCannonBubbles();
    UpdateAim();
}

// Gives the bubble a new colour if no bubble on the board has its own, since it could then match
// nothing.
void GameplayController::RecolorIfGone(Bubble& bubble) {
    if (QelExtensions::Contains(boostBubbleIds, bubble.ID))
        return;
    if (GlobalData::Level == REBOUND_TUTORIAL_LEVEL) {
        // The result -1 means that no combo colour was found, and the bubble keeps its colour for
        // the general test below.
        const int color = GetBubbleBoard()->NearestComboColor(REBOUND_TUTORIAL_INVALID_COLOR);
        if (color != -1 && color != bubble.ID)
            bubble.SetBubbleColor(color);
    }
    const auto hasItsColor = [&](const Ref<Bubble>& other) { return other && other->ID == bubble.ID; };
    if (std::ranges::none_of(_bubbleBoard->getBubbleList(), hasItsColor))
        bubble.SetBubbleColor(GetRandomColorBubble(true));
}

// Does nothing while the waiting bubble is still moving, so a swap can't cut into its arrival. The
// aim is updated whether or not a swap took place.
void GameplayController::SwapCannonBubbles() {
    if (_loadedBubble && _waitingBubble && !_waitingBubble->isMoving) {
        // The scaling ends slightly before the move: a swap time of 0.3 gives 0.25 here.
        const float scaleTime = loadingBubbleSwapTime - 0.05f;
        std::swap(_loadedBubble, _waitingBubble);
        _waitingBubble->moveTo(waitingPosition->Position(), loadingBubbleSwapTime);
        _waitingBubble->scaleTo(Bubble::WAITING_SCALE, scaleTime);
        _loadedBubble->moveTo(LoadedBubblePos(), loadingBubbleSwapTime, Vec3(0), [this] { ShowBoostBubbleEffect(); });
        _loadedBubble->scaleTo(Bubble::DEFAULT_SCALE, scaleTime);
        GameplaySoundController::Instance()->PlayBubbleSwapSfx();
        ReportCannonBubbles();
    }
    UpdateAim();
}

// An empty place is reported as -1.
void GameplayController::ReportCannonBubbles() {
    if (!powerUpRushCannonUI)
        return;
    powerUpRushCannonUI->CheckPfxForLoadedBubble(_loadedBubble ? _loadedBubble->ID : -1);
    powerUpRushCannonUI->CheckPfxForWaitingBubble(_waitingBubble ? _waitingBubble->ID : -1);
}

// Needs a loaded bubble, because Launch uses it without a test. The place is emptied as the bubble
// is handed over, so the report below already shows it empty.
void GameplayController::ShootBubble(float angle, Vec3 point) {
    FinalScore = 0;
    LastScore = currentScore;
    UpdateValueForRebound();
    // Clamped before both uses, so the aim and the flight share one angle.
    angle = AimRules::ClampToFan(angle);
    TurnAimTo(angle);
    Launch(std::exchange(_loadedBubble, nullptr), angle, point);
    boostLoadingState = BoostLoadingState::Idle;

    ReportCannonBubbles();
    if (TapToShoot())
        canon->ResetCanon(CANNON_RESET_DELAY);
    HideBoostEffect();
    GameplayAnimReporter::Instance()->Throw();
    LevelPlayMonitor::Instance()->BallShooted();
    if (const auto board = GetBubbleBoard())
        board->ChainCount = 0;
    const auto sounds = GameplaySoundController::Instance();
    // Launch has set lastShotId by now; the loaded bubble itself can no longer be asked.
    if (lastShotId == BubbleIds::FIREBALL)
        BaseManager::Instance()->CreatePlayAudioObject(sounds->inGameSFX.fireball);
    sounds->PlayBubbleThrowSfx();
}

void GameplayController::Launch(Ref<Bubble> shot, float angle, Vec3 touchPoint) {
    // A move into the cannon that ended under way would stop the flight for good.
    shot->StopAllRoutines();
    shot->reboundPoint = Vec2(LoadedBubblePos());
    shot->Owner().SetPosition(Vec3(shot->reboundPoint, 0));
    AttachTrail(*shot);
    // Both velocities start out equal, with flyingSpeed as their length along the aimed direction.
    shot->velocity = shot->shootVelocity = flyingSpeed * AimRules::Direction(angle);
    shot->TouchPoint = Vec2(touchPoint);
    shot->isMoving = true;
    _lastHittedBubble = shot;
    // Remembered past the bubble's own life: PayForBall reads it when the next bubble is made.
    lastShotId = shot->ID;
    _flyingBubbles.push_back(shot);
}

// Ids above 7 get no trail, apart from MAGIC and BOMB. Id 3 takes tint 2 and BOMB takes tint 7, so
// shootingTrailColors needs at least eight entries; at() would throw on an index outside it.
void GameplayController::AttachTrail(Bubble& bubble) {
    const int id = bubble.ID;
    if (id > TRAIL_COLORS && id != BubbleIds::MAGIC && id != BubbleIds::BOMB)
        return;
    const auto trail = Instantiate(shootingTrail, bubble.Owner().Position(), NoRotation(), bubble.Owner());
    if (id == BubbleIds::MAGIC)
        trail->sprite = rainbowTexture;
    else
        trail->material.tint = shootingTrailColors.at(id == BubbleIds::BOMB ? TRAIL_COLORS : id - 1);
}

// Motion callback handed to each bubble in CreateBubbleBullet; tells which wall the position has
// reached. The side walls are tested first, so in a top corner the side wall is the answer.
int GameplayController::onBubbleMove(Vec3 position, Ref<Bubble> bubble) {
    constexpr float MARGIN = Bubble::BUBBLE_RADIUS / 2;
    if (position.x < LeftWall + MARGIN)
        return Bubble::LEFT_WALL;
    if (position.x > RightWall - MARGIN)
        return Bubble::RIGHT_WALL;
    if (position.y > TopWall - MARGIN)
        return Bubble::TOP_WALL;
    if (position.y >= BotWall + MARGIN)
        return Bubble::NO_WALL;
    // Past the bottom the shot is over, so it leaves the list of flying bubbles and the board's
    // effects end with it.
    EndBoardEffects();
    std::erase(_flyingBubbles, bubble);
    return Bubble::BOTTOM_WALL;
}

void GameplayController::EndBoardEffects() {
    if (const auto board = GetBubbleBoard())
        board->fireEffectActivated = board->snakefreezeEffectActivated = false;
}

// Goes through a copy, because onBubbleMove can erase a bubble from _flyingBubbles during the
// loop.
void GameplayController::UpdateFlyingBubbles() {
    for (const auto& bubble : std::vector(_flyingBubbles))
        if (bubble)
            bubble->UpdateMove();
}

// One ball is given back per entry, even if the bubble behind it is already gone.
void GameplayController::HideFlyingBubbles() {
    for (const auto& bubble : std::exchange(_flyingBubbles, {})) {
        if (bubble)
            bubble->Owner().SetActive(false);
        AddMoreBall(1);
    }
}

// Compares in two dimensions, so a difference in depth doesn't count.
bool GameplayController::HasLoadedBubbleInPosition() const {
    return _loadedBubble && Distance(Vec2(GetLoadedBubblePos()), Vec2(LoadedBubblePos())) < IN_POSITION_DISTANCE;
}

bool GameplayController::isLoadingBubbleMoving() const {
    return _loadedBubble && _loadedBubble->isMoving;
}

// Where the bubble is now, which during loading differs from its goal, LoadedBubblePos(). An empty
// place gives the zero vector, so test for a bubble first.
Vec3 GameplayController::GetLoadedBubblePos() const {
    return _loadedBubble ? _loadedBubble->Owner().Position() : Vec3(0);
}

void GameplayController::AddMoreBall(int balls, bool showEffect) {
    // The endless mode starts at the top of the range.
    if (!IsEndless())
        remainBubbleShoot += balls;
    // The balls are counted already, so the effect gets an empty callback. Five balls give it a
    // duration of 4, and one ball gives 0.
    if (showEffect && bonusBubbleEffect)
        bonusBubbleEffect->ShowEffect(true, balls, static_cast<float>(balls - 1), {});
}

void GameplayController::IncreaseShootTrigger() {
    ShowSubText("+1");
    if (_loadedBubble)
        LevelPlayMonitor::Instance()->PositiveBubblePop();
    AddMoreBall(1);
    UpdateHUD();
    GameplaySoundController::Instance()->PlayPlusOneBubbleSfx();
    // With a bubble waiting, the frame step refills the cannon; a new one now would take that bubble's place.
    if (!_loadedBubble && !_waitingBubble && !gameEnded) {
        // The first call makes a bubble and the second moves it into the loaded place. The ball
        // must have been added before this, as CreateBubbleBullet gives up at 0. From 0 balls
        // after an ordinary shot, the count goes to 1 and back to 0, with one bubble loaded and
        // none waiting.
        CreateBubbleBullet();
        LoadBubbleBullet();
    }
}

// Takes from the balls not yet in the cannon and stops at 0; loaded and waiting bubbles stay.
void GameplayController::ReduceShootTrigger() {
    ShowSubText("-1");
    LevelPlayMonitor::Instance()->NegativeBubblePop();
    if (remainBubbleShoot > 0) {
        LevelPlayMonitor::Instance()->BallShooted();
        --remainBubbleShoot;
    }
    UpdateHUD();
    GameplaySoundController::Instance()->PlayMinusBubbleSfx();
}

void GameplayController::ShowSubText(const char* text) {
    if (LevelSelectController::UsingLevelUp)
        return;
    const auto note = Instantiate(subTextPrefab, subTextRoot);
    note->GetComponentInChildren<Label>(Search::All)->text = text;
    note->SetActive(true);
}

// Never below 2: with 0 balls left the result is 2, with 5 it is 6.
void GameplayController::RefreshLevelUpMinBalls() {
    levelUpMinBalls = std::max(remainBubbleShoot + 1, 2);
}

bool GameplayController::IsMinBallsArePlayed() const {
    return ballCounter >= MIN_BALL_USED_BEFORE_BUTTON_VISIBIITY;
}

// Bubbles already in the cannon have been paid for, so they are added back: 10 left with both
// places filled makes 12. The endless mode returns its counter unchanged.
int GameplayController::RealRemaingBubble() const {
    if (IsEndless())
        return remainBubbleShoot;
    return remainBubbleShoot + HasLoadedBubble() + HasWaitingBubble() + HasBonusWaitingBubble();
}

// With 30 allotted, 20 left and both places filled, 30 - 20 - 1 - 1 = 8 are used. A bubble in the
// bonus place is not taken off, so it counts as used.
int GameplayController::UsedBalls() const {
    return IsEndless() ? 0 : allottedBubbles - remainBubbleShoot - HasLoadedBubble() - HasWaitingBubble();
}

int GameplayController::GetUsedBallsTotalCount() const {
    QelLog::Info("Balls Used {}", UsedBalls());
    return UsedBalls();
}

// A fraction, not a percentage: 6 of 30 gives 0.2. With nothing allotted the result is 0, which
// avoids a division by zero.
float GameplayController::GetBallUsedPercentage() const {
    return allottedBubbles == 0 ? 0 : static_cast<float>(UsedBalls()) / static_cast<float>(allottedBubbles);
}

// Drops below 1 when the score runs ahead of the balls used: a score of 0.8 with 0.4 of the balls
// gives 0.5, and from 100 dollars spent this is halved to 0.25. The test for a zero score also
// protects the division.
float GameplayController::GetIncrementalPercentage() const {
    constexpr int BIG_SPENDER_DOLLARS = 100;
    const float score = scoreBoard ? scoreBoard->GetScorePercentage() : 0;
    const float balls = GetBallUsedPercentage();
    if (score == 0 || score < balls)
        return 1;
    return balls / score * (LocalAnalytics::Instance()->GetDollarsInAppPurchase() < BIG_SPENDER_DOLLARS ? 1 : 0.5f);
}

} // namespace zorbel
