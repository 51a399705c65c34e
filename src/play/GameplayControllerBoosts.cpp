/*
 * Switches on the boosts chosen before a level, hands out free ones, and turns the bubble in the
 * cannon into a boost. Pre-level boosts use two maps: preLvlBoosterActivated for what is switched
 * on and preLvlBoosterApplied for what has taken effect, the latter sometimes set later from a
 * delay or callback. A cannon boost goes through LoadBoostBubble, SetBoostBubble and
 * BoostBubbleLoaded in that order, tracked by boostLoadingState, with touch off in between. The
 * effect object of a loaded boost is kept in activeBoostEffect, so it can be turned off before
 * another is shown.
 */
#include "play/GameplayController.h"

#include "board/BubbleBoard.h"
#include "board/aim/ArrowController.h"
#include "board/bubble/Bubble.h"
#include "board/bubble/BubbleIds.h"
#include "board/creatures/LevelCharacterManager.h"
#include "events/short/FreeBoosterEventManager.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/Extensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/levelup/LevelUpPriceManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "play/boosts/BoostDialogUI.h"
#include "presentation/characters/CharacterItem.h"
#include "presentation/effects/flights/BonusBubbleEffect.h"
#include "services/analytics/LocalAnalytics.h"

#include <algorithm>
#include <utility>

namespace zorbel {

namespace {

// The order matters: ShowBoostBubbleEffect uses a boost's place here as its index in boostEffects,
// so BOMB takes entry 0 and SNAKE entry 3. Change the two together.
constexpr std::array CANNON_BOOSTS{BubbleIds::BOMB, BubbleIds::MAGIC, BubbleIds::FIREBALL, BubbleIds::SNAKE};

// A boost with no entry counts as true. In preLvlBoosterApplied that makes an absent boost read as
// already applied, so a guard such as the one in ActivateDoubleScoreBoost skips it.
bool FlagOf(const std::map<BoostType, bool>& flags, BoostType boost) {
    const auto flag = flags.find(boost);
    return flag == flags.end() || flag->second;
}

} // namespace

// Pre-level boosts

bool GameplayController::IsPreLvlBoostActive(BoostType boost) const {
    return FlagOf(preLvlBoosterActivated, boost);
}

bool GameplayController::IsPreLvlBoostApplied(BoostType boost) const {
    return FlagOf(preLvlBoosterApplied, boost);
}

// Sets the flag just for a boost that already has an entry; operator[] without the check would
// insert a new one.
void GameplayController::PreLvlBoostActivated(BoostType boost) {
    if (preLvlBoosterApplied.contains(boost))
        preLvlBoosterApplied[boost] = true;
}

// Shared first half of the two Mark methods below. False means the boost has no entry in
// preLvlBoosterActivated, and the callers then stop before touching the board. True doesn't mean
// the boost has finished taking effect, since PlusBalls, for one, goes on in a routine.
bool GameplayController::ActivateCommonBoost(BoostType boost, bool enabled) {
    if (!preLvlBoosterActivated.contains(boost))
        return false;
    preLvlBoosterActivated[boost] = enabled;
    switch (boost) {
    case BoostType::Arrow:
        IsUsingAimBooster = true;
        _shootArrow->OnEnable();
        UpdateAim();
        PreLvlBoostActivated(boost);
        break;
    case BoostType::DoubleScore: ActivateDoubleScoreBoost(); break;
    case BoostType::PlusBalls: ActivatePlusBallsBoost(); break;
    case BoostType::Splash: ActivateSplashBoost(); break;
    default: break;
    }
    return true;
}

void GameplayController::MarkPreLvlBoostActive(BoostType boost, bool enabled) {
    if (!ActivateCommonBoost(boost, enabled))
        return;
    if (boost == BoostType::ThreeBubbles)
        ActivateBonusWaitingBubbleBoost();
    else if (boost == BoostType::ThunderBubble)
        GetBubbleBoard()->ActiveThunderBubbleEffect();
    else if (boost == BoostType::BigBomb_Board || boost == BoostType::Bomb_Board)
        GetBubbleBoard()->ActiveBoardBombLoadingEffect(boost == BoostType::BigBomb_Board);
}

// Unlike MarkPreLvlBoostActive, this uses the board calls without lightning or loading effect, and
// has no step for ThreeBubbles.
void GameplayController::MarkCrownRushBoostActive(BoostType boost, bool enabled) {
    if (!ActivateCommonBoost(boost, enabled))
        return;
    if (boost == BoostType::ThunderBubble)
        GetBubbleBoard()->ActiveThunderBubbleWithoutLightning();
    else if (boost == BoostType::BigBomb_Board)
        GetBubbleBoard()->ActiveBoardBigBombWithoutLoadingEffect();
    else if (boost == BoostType::Bomb_Board)
        GetBubbleBoard()->ActiveBoardSmallBombWithoutLoadingEffect();
}

// The applied flag limits the doubling to one time: a multiplier of 1 becomes 2, and a second call
// leaves it at 2.
void GameplayController::ActivateDoubleScoreBoost() {
    if (IsPreLvlBoostApplied(BoostType::DoubleScore))
        return;
    scoreMultiplier *= 2;
    PreLvlBoostActivated(BoostType::DoubleScore);
}

// The bonus bubble is looked for when this is called, not again when the half second is over.
void GameplayController::ActivateBonusWaitingBubbleBoost() {
    if (!_bonusWaitingBubble)
        Tween::Delay(this, 0.5f, [this] { PreLvlBoostActivated(BoostType::ThreeBubbles); });
}

void GameplayController::ActivatePlusBallsBoost() {
    StartRoutine(IncrementPlusBalls());
}

// The balls are not added up front: the effect's first callback adds them one at a time, and its
// second marks the boost as applied.
Routine GameplayController::IncrementPlusBalls() {
    constexpr float DURATION = 4;
    co_await Seconds(1);
    bonusBubbleEffect->ShowEffect(
        false, AppConfig::PlusBallsCount, DURATION, [self = Ref(this)] { self->AddMoreBall(1); },
        [self = Ref(this)] { self->PreLvlBoostActivated(BoostType::PlusBalls); });
}

void GameplayController::AwardPeekUp() {
    StartRoutine(PeekUp());
}

// Moves the camera up to the top of the board, holds it there, then brings it back to 0. With
// origY 2 and a board that has moved from 1 to 4, top is 2 + 4 - 1 = 5; a camera at 0 then takes 5
// * 0.7 = 3.5 seconds each way, plus 2 seconds of looking.
Routine GameplayController::PeekUp() {
    constexpr float SECONDS_PER_UNIT = 0.7f, LOOKING_TIME = 2;
    isPeeking = true;
    SetIsGameTouchActive(false);
    const float top = std::max(origY + bubbleBoardObject->Position().y - startingBubbleBoardPosY, 0.f);
    camMoveTime = std::abs(top - MainCamera->Owner().Position().y) * SECONDS_PER_UNIT;
    MoveCameraTo(top, camMoveTime);
    co_await Seconds(camMoveTime + LOOKING_TIME);
    MoveCameraTo(0, camMoveTime);
    co_await Seconds(camMoveTime);
    isPeeking = false;
    SetIsGameTouchActive(true);
    SetEnableSpritePip(true);
}

// Runs again after each delay in checkBoosterTimer and uses that delay up, so the list bounds the
// number of checks. After an award, the check already scheduled ends at the freeBoosterAwarded
// test.
void GameplayController::CheckBoosterLevel() {
    const BoostType boost = UnlockManager::ToUnlockBoost(GlobalData::Level, false);
    if (boost == BoostType::None || freeBoosterAwarded || checkBoosterTimer.empty() ||
        Extensions::IsGameplayBoost(boost))
        return;
    // A range test on the enum, so it depends on the order in which BoostType declares its values.
    if (boost >= BoostType::Arrow && boost <= BoostType::ThunderBubble) {
        BoostManager::Instance()->AddFreeAwardedBoost(boost);
        freeBoosterAwarded = true;
    }
    CallAfter(checkBoosterTimer.front(), [this] { CheckBoosterLevel(); });
    checkBoosterTimer.pop_front();
}

// More than 50 dollars is needed on the second test; exactly 50 doesn't pass.
bool GameplayController::CanShowLevelUPBooster() const {
    constexpr int SPENDER_DOLLARS = 50;
    return (LevelUpPriceManager::HasInstance() && LevelUpPriceManager::Instance()->CheckPriceIsFiveOrTenDollars()) ||
           LocalAnalytics::Instance()->GetDollarsInAppPurchase() > SPENDER_DOLLARS;
}

bool GameplayController::CanShowVideoBooster() const {
    return IsMinBallsArePlayed() && missThrowCount >= 2;
}

// Boost bubbles in the cannon

bool GameplayController::CanLoadBoostBubble() const {
    // A boost may replace one that is already loaded, but not one still on its way in the Start or
    // Creating state.
    return boostLoadingState == BoostLoadingState::Idle || boostLoadingState == BoostLoadingState::Loaded;
}

// First step of the exchange. Touch stays off until BoostBubbleLoaded, so a call to this that
// isn't followed by that one leaves the player unable to shoot.
void GameplayController::LoadBoostBubble(BoostType boost, float animSpeed) {
    if (!CanLoadBoostBubble())
        return;
    HideBoostEffect();
    boostLoadingState = BoostLoadingState::Start;
    selectedBoostType = boost;
    SetIsGameTouchActive(false);
    if (_loadedBubble)
        _loadedBubble->HideBubble();
    LevelCharacterManager::Instance()->selectedCharacter->SetPowerupAnim(animSpeed);
}

void GameplayController::SetBoostBubble(Ref<SceneObject> powerupPlace, int zOrder) {
    boostLoadingState = BoostLoadingState::Creating;
    if (!_loadedBubble)
        return;
    // A move into the cannon may still be running and would pull the bubble away from its new
    // parent.
    _loadedBubble->StopAllRoutines();
    SceneObject& bubble = _loadedBubble->Owner();
    bubble.SetParent(powerupPlace);
    bubble.SetLocalPosition(Vec3(0));
    bubble.SetLocalScale(Bubble::DEFAULT_SCALE);
    if (BoostDialogUI::HasInstance())
        BoostDialogUI::Instance()->ChangeToBoostBubble(selectedBoostType);
    _loadedBubble->UpdateRenderingOrder(zOrder);
}

void GameplayController::BoostBubbleLoaded() {
    // A peek gives touch back itself, and a won level has no use for it.
    SetIsGameTouchActive(!isPeeking && !isGameAboutToWin);
    // If the bubble has gone in the meantime, the state falls back to Idle, so that
    // CanLoadBoostBubble accepts the next boost.
    boostLoadingState = _loadedBubble ? BoostLoadingState::Loaded : BoostLoadingState::Idle;
    if (!_loadedBubble)
        return;
    _loadedBubble->StopAllRoutines();
    _loadedBubble->isMoving = false;
    SceneObject& bubble = _loadedBubble->Owner();
    // The parent is dropped before position, scale and rotation are set, so the values that follow
    // no longer depend on powerupPlace.
    bubble.SetParent(nullptr);
    bubble.SetPosition(LoadedBubblePos());
    bubble.SetLocalScale(Bubble::DEFAULT_SCALE);
    bubble.SetLocalRotation(NoRotation());
    ShowBoostBubbleEffect();
    ReportCannonBubbles();
    if (!TapToShoot())
        OnAimSettingUpdate();
}

void GameplayController::ConvertToBoostBubble(int id, bool isPetBoost) {
    if (!_loadedBubble)
        return;
    _loadedBubble->SetBubbleColor(id, false, true);
    if (isPetBoost)
        _loadedBubble->isPetBubble = true;
    UpdateAim();
    ReportCannonBubbles();
}

void GameplayController::ConvertWaitingToBoostBubble(int id) {
    if (!_waitingBubble)
        return;
    _waitingBubble->SetBubbleColor(id);
    ReportCannonBubbles();
}

// Works on _waitingBubble without a null test, so CreateBubbleBullet calls it once that bubble
// exists. On a tutorial level count goes up with each bubble: at 0 nothing changes, at 1 and 2 the
// bubble becomes the unlocked boost, and from 3 on nothing changes. Elsewhere count goes from 0 to
// 1 to make the event's free boost a single gift.
void GameplayController::SetBoostBubbleFree() {
    BoostType boost = BoostType::None;
    if (isTutorialLevel) {
        if (count == 1 || count == 2)
            boost = UnlockManager::ToUnlockBoost(GlobalData::Level, true);
        ++count;
    } else if (count == 0 && !IsEndless() && FreeBoosterEventManager::Instance()->IsEventLive()) {
        boost = FreeBoosterEventManager::Instance()->GetFreeBooster();
        count = 1;
    }
    if (boost != BoostType::None)
        _waitingBubble->SetBubbleColor(BubbleIds::GetBoostBubbleId(boost), false, true);
}

void GameplayController::ShowBoostBubbleEffect() {
    HideBoostEffect();
    if (!IsLoadedBubbleIsBoost())
        return;
    // The test above guarantees that find succeeds, so the index stays inside CANNON_BOOSTS.
    activeBoostEffect = boostEffects.at(std::ranges::find(CANNON_BOOSTS, _loadedBubble->ID) - CANNON_BOOSTS.begin());
    activeBoostEffect->SetActive(true);
}

// Clears the pointer as it hides the object, so repeated calls do no more work.
void GameplayController::HideBoostEffect() {
    QelExtensions::SafeSetActive(std::exchange(activeBoostEffect, nullptr), false);
}

bool GameplayController::IsLoadedBubbleIsBoost() const {
    return _loadedBubble && QelExtensions::Contains(CANNON_BOOSTS, _loadedBubble->ID);
}

bool GameplayController::IsWaitingBubbleIsBoost() const {
    return _waitingBubble && QelExtensions::Contains(CANNON_BOOSTS, _waitingBubble->ID);
}

bool GameplayController::isLastBubblePowerupBubble() const {
    // Looks at the last shot, not at the cannon. PayForBall and EmptyCannon reset lastShotId to 0,
    // which ends this state.
    return QelExtensions::Contains(CANNON_BOOSTS, lastShotId);
}

// Compares ids and nothing else: an ordinary colour passed in matches too.
bool GameplayController::HasLoadedBoostBall(int id) const {
    return _loadedBubble && _loadedBubble->ID == id;
}

bool GameplayController::HasLoadedBoostBall(const std::vector<int>& ids) const {
    return _loadedBubble && QelExtensions::Contains(ids, _loadedBubble->ID);
}

bool GameplayController::HasWaitingBoostBall(int id) const {
    return _waitingBubble && _waitingBubble->ID == id;
}

bool GameplayController::HasWaitingBoostBall(const std::vector<int>& ids) const {
    return _waitingBubble && QelExtensions::Contains(ids, _waitingBubble->ID);
}

} // namespace zorbel
