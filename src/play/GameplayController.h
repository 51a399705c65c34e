#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/ReasonLabel.h"
#include "gamedata/levels/GameMode.h"
#include "gamedata/levels/LevelType.h"
#include "platform/render/Sprite.h"
#include "play/GameType.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace zorbel {

class AnimalWalk;
class Animator;
class ArrowController;
class BonusBubbleEffect;
class Bubble;
class BubbleBoard;
class BubbleChestUI;
class ButterflyCocoon;
class GameModeProgressUICtrl;
class Camera;
class Canon;
class CoinPfxController;
class Collider;
class DelayedEnable;
class GameSceneController;
class GameplayScoreBoard;
class IBubbleBoard;
class KeyProgressionUI;
class Label;
class MoveMeManipulated;
class NewBallHelper;
class PaintPowerupDrop;
class PiggyBankCoinEffectUI;
class PowerUpRushCannonUI;
class ShakeEffect;
class SpriteRenderer;
class TextEffects;
class TrailRenderer;
struct LastPlayedLevelData;
struct LevelConfigData;
struct PointerEvent;

ENUM(PlayerLevel, Weak, Normal, Good);

/// Runs one level in the game scene, from its set-up to the win or lose menu. It feeds the cannon, turns touches into
/// shots, pops and drops what the board hands it, and keeps the score. The board decides what a shot does and when the
/// level is over. Each group below has its own `GameplayController<Role>.cpp`; docs/play.md is the tour.
class GameplayController : public QelSingletonScene<GameplayController> {
public:
    /// `Start`: the character is fetching a boost. `Creating`: it holds the bubble. `Loaded`: that sits in the cannon.
    enum class BoostLoadingState { Idle, Start, Creating, Loaded };

    static constexpr float LeftWall = -2.22f, RightWall = 2.22f, TopWall = 4, BotWall = -4;
    /// The height at which the top row of a short board rests.
    static inline float topLimit = 3.29f;
    /// The level that teaches bank shots, and the colour of its obstacles.
    static constexpr int REBOUND_TUTORIAL_LEVEL = 5, REBOUND_TUTORIAL_INVALID_COLOR = 6;

    // The scene

    Ref<Bubble> bubblePrefab;
    Ref<SceneObject> bubbleBoardPrefab;
    Ref<TrailRenderer> shootingTrail;
    /// For the ids 1 to 7, then the bomb.
    std::vector<Color> shootingTrailColors;
    Sprite rainbowTexture;
    Ref<SceneObject> loadedPosition, waitingPosition, bonusWaitingPosition, rotatorBoard;
    Ref<Collider> upperTouchArea, lowerTouchArea, swapBubbleArea;
    Ref<ArrowController> _shootArrow;
    Ref<Canon> canon;
    /// Bomb, magic, fireball, any other boost.
    std::vector<Ref<SceneObject>> boostEffects;
    Ref<SceneObject> subTextRoot, subTextPrefab, readyGoTextParent;
    MaybeRef<SceneObject> readyGoText, PreLevelBallRewardHolder;
    MaybeRef<Label> txtRescuedBirdCount, txtRemainingBubble, txtHighScoreWinPopup, raidGemText;
    std::vector<Ref<Label>> txtLevelPopups;
    MaybeRef<SceneObject> InfiniteBalls, bottomBalls, reboundAimHelper, spritePipObject;
    MaybeRef<SpriteRenderer> gameBGTop;
    MaybeRef<Animator> rescuedBirdIcon;
    MaybeRef<SceneObject> rewardParent, KeyDestination, bubbleChestParent, coinUI, coinGift, raidGemUI;
    MaybeRef<SceneObject> RewardObj, bonusCoinRewardObj, destinationPfx;
    MaybeRef<MoveMeManipulated> lifeIcon;
    std::vector<Ref<SceneObject>> winPopStars, starPfxDisplay;
    std::vector<float> shakemag{0.02f, 0.02f, 0.02f}, shakeDuration{0.025f, 0.05f, 0.075f};

    MaybeRef<GameSceneController> gameSceneController;
    MaybeRef<TextEffects> textEffects;
    MaybeRef<GameplayScoreBoard> scoreBoard;
    MaybeRef<NewBallHelper> newBallHelper;
    MaybeRef<PowerUpRushCannonUI> powerUpRushCannonUI;
    MaybeRef<BonusBubbleEffect> bonusBubbleEffect;
    MaybeRef<CoinPfxController> coinPfxController;
    MaybeRef<PiggyBankCoinEffectUI> piggyBankCoinEffectUI;
    MaybeRef<DelayedEnable> delayedEnable;
    MaybeRef<KeyProgressionUI> keyProgressionUI;
    MaybeRef<ButterflyCocoon> butterflyCocoon;
    MaybeRef<GameModeProgressUICtrl> butterflyModeProgressBar;
    MaybeRef<AnimalWalk> animalWalk;
    MaybeRef<ShakeEffect> shakeEffect;

    /// The paint tray. It has a bottle for each colour, and pointers for the board, two bottles and three bottles.
    MaybeRef<SceneObject> mp_Popup, descriptionBase;
    std::vector<Ref<SceneObject>> mp_Bottles, mp_BubblePointers, mp_Descriptions;
    MaybeRef<PaintPowerupDrop> mp_paintDropPrefab;
    int mp_MaxDropCount = 50;
    float mp_targetEffectDelay = 0.1f;

    FIELDS(bubblePrefab, bubbleBoardPrefab, shootingTrail, shootingTrailColors, rainbowTexture, loadedPosition,
           waitingPosition, bonusWaitingPosition, rotatorBoard, upperTouchArea, lowerTouchArea, swapBubbleArea,
           _shootArrow, canon, boostEffects, subTextRoot, subTextPrefab, readyGoTextParent, readyGoText,
           PreLevelBallRewardHolder, txtRescuedBirdCount, txtRemainingBubble, txtHighScoreWinPopup, raidGemText,
           txtLevelPopups, InfiniteBalls, bottomBalls, reboundAimHelper, spritePipObject, gameBGTop, rescuedBirdIcon,
           rewardParent, KeyDestination, bubbleChestParent, coinUI, coinGift, raidGemUI, RewardObj, bonusCoinRewardObj,
           destinationPfx, lifeIcon, winPopStars, starPfxDisplay, shakemag, shakeDuration, gameSceneController,
           textEffects, scoreBoard, newBallHelper, powerUpRushCannonUI, bonusBubbleEffect, coinPfxController,
           delayedEnable, keyProgressionUI, butterflyCocoon, butterflyModeProgressBar, piggyBankCoinEffectUI,
           animalWalk, shakeEffect, mp_Popup, descriptionBase, mp_Bottles, mp_BubblePointers, mp_Descriptions,
           mp_paintDropPrefab, mp_MaxDropCount, mp_targetEffectDelay)

    // The level and its phases

    GameMode gameMode;
    LevelType levelType = LevelType::Normal;
    PlayerLevel playerLevel = PlayerLevel::Weak;
    /// Creatures to rescue. The board replaces the table's number with that of the layout.
    int requiredSquirrel = 1;
    std::array<int, 3> starTargets{};
    bool isTutorialLevel = false, isRiggedLevel = false;
    bool gameStarted = false, gameEnded = false, gamePaused = false, allLoadingDone = false;
    bool isGameAboutToWin = false, levelCleared = false, allBirdRescued = false, youWinAnimInProgress = false;
    bool isBossDeathAnimationStart = false, isPeeking = false, canPlayNextLevel = false;
    /// Set by whoever changes what they stand for; the frame step does the work and clears them.
    bool needUpdateBullet = false, needUpdateHUD = true, needUpdateArrowPosition = true;
    bool ENABLE_DIE_DELAY = false;
    /// Seconds for each hop of a chain of pops.
    float BubbleDieChainDelay = 0.05f;
    float lowestBubblePos = 0;
    Ref<IBubbleBoard> _bubbleBoard;
    Ref<SceneObject> bubbleBoardObject;
    Event<> onGameWon;

    GameType GetGameType() const;
    /// Empty in the endless mode, whose board is of another class.
    Ref<BubbleBoard> GetBubbleBoard() const;
    bool IsGameActive() const { return gameStarted && !gameEnded && !isGameAboutToWin; }
    bool IsGameTouchable() const { return IsGameActive() && isGameTouchActive && !gamePaused; }
    bool IsBossDeathAnimationStart() const { return isBossDeathAnimationStart; }
    bool AllBabyBirdSquirrelsLanded() const { return allBirdRescued; }
    void OnGamePause(bool pause);
    /// Replaces the beaten board of a double-boss level with the second one. The score stays.
    void RestartBabyWitchSecondAttack();

    /// The record of the level that the player is stuck on.
    static void UpdateDetails();
    static int IsUserStuckGetExtraBalls();
    using QelSingletonScene::Save;
    static void Save(const LastPlayedLevelData& record);
    static void Reset();

    // Touch

    bool IsGameTouchActive() const { return isGameTouchActive; }
    /// Allows or blocks touches, and the boost buttons with them.
    void SetIsGameTouchActive(bool active);
    /// The aim follows the finger and lifting it shoots. Otherwise a drag turns the aim and a short tap shoots.
    bool TapToShoot() const;
    /// Whether a finger put down now would be read.
    bool IsReadyToAim() const;
    /// Swaps the cannon's bubbles if this is the swap area and a swap is allowed.
    bool CheckSwap(Ref<Collider> area);
    /// Fast-forwards the opening and closing sequences.
    void OnDoubleTap();

    // Aim. Angles are degrees from the positive x axis.

    float GetAngle(Vec3 point) const;
    void UpdateAim();
    void ShowAim();
    void HideAim();
    void CancelAim();
    void ResetArrow();
    void OnAimSettingUpdate();
    void OnBoardStopMoving();
    bool IsAimHelperEnable() const;
    /// Points at a wall after every third shot of the level that teaches bank shots.
    void ShowReboundHelper();

    // The cannon and the balls

    Ref<Bubble> _loadedBubble, _waitingBubble, _bonusWaitingBubble, _lastHittedBubble;
    /// In the order they were fired. The board moves them, a step of their speed each frame, and takes out the one it
    /// attaches.
    std::vector<Ref<Bubble>> _flyingBubbles;
    /// World units for each flight step.
    float flyingSpeed = 0.22f;
    /// Balls that are not in the cannon yet.
    int remainBubbleShoot = 25;
    int allottedBubbles = 0, levelUpMinBalls = 0;
    /// Shots that have attached to the board, and those that matched nothing.
    int ballCounter = 0, missThrowCount = 0;

    /// Makes a new waiting bubble; 0 takes the next cannon colour.
    void CreateBubbleBullet(int id = 0);
    void InitBubbles() { CreateBubbleBullet(); }
    void LoadBubbleBullet();
    void CreateBonusWaitingBubble();
    /// Replaces cannon colours that are no longer on the board.
    void UpdateBulletBubbles(bool checkLoaded = true, bool checkWaiting = true);
    int GetRandomColorBubble(bool isReshuffle = false);
    void SwapCannonBubbles();
    void ShootBubble(float angle, Vec3 point);
    void ShootBubble(Vec3 point) { ShootBubble(GetAngle(point), point); }
    /// The wall that a flying bubble has reached: 0 none, 1 left, 2 right, 3 top, 4 bottom.
    int onBubbleMove(Vec3 position, Ref<Bubble> bubble);
    /// Advances every bubble in flight by one flight step. The board's frame does this itself, together with its hit
    /// test; this is for a caller that moves the shots without the board.
    void UpdateFlyingBubbles();
    void HideFlyingBubbles();

    bool HasLoadedBubble() const { return static_cast<bool>(_loadedBubble); }
    bool HasWaitingBubble() const { return static_cast<bool>(_waitingBubble); }
    bool HasBonusWaitingBubble() const { return static_cast<bool>(_bonusWaitingBubble); }
    bool HasLoadedBubbleInPosition() const;
    bool isLoadingBubbleMoving() const;
    bool CanAwardBonusWaitingBubble() const { return !isUsingBonusBubble && remainBubbleShoot > 0; }
    /// Where the loaded bubble is now; the origin without one.
    Vec3 GetLoadedBubblePos() const;
    /// Where a loaded bubble rests.
    Vec3 LoadedBubblePos() const { return loadedPosition->Position(); }

    void AddMoreBall(int balls, bool showEffect = false);
    void IncreaseShootTrigger();
    void ReduceShootTrigger();
    void RefreshLevelUpMinBalls();
    void UpdateBallCount() { ++ballCounter; }
    void ResetBallCounter() { ballCounter = 0; }
    bool IsMinBallsArePlayed() const;
    /// With those in the cannon.
    int RealRemaingBubble() const;
    int GetUsedBallsTotalCount() const;
    float GetBallUsedPercentage() const;
    float GetIncrementalPercentage() const;

    // Pops, drops and the score

    int currentScore = 0, scoreMultiplier = 1, comboCount = 0;
    /// The points of the current shot, and the score before it.
    int FinalScore = 0, LastScore = 0;
    /// Creatures rescued, and those whose rescue has begun.
    int currentSquirrel = 0, futureCurrentSquirrel = 0;

    void AddBubbleToKillList(Ref<Bubble> bubble);
    void AddBubbleToDropList(Ref<Bubble> bubble, bool isOutOfBound = false);
    bool DROP_SHALL_WAIT_FOR_KILL() const;
    bool IsKillPending() const { return !HasPendingKill() || _isKillPending; }
    /// Despite its name, true when both lists are empty.
    bool HasPendingKill() const { return KillList.empty() && DropList.empty(); }
    int DropBubbleCount() const { return static_cast<int>(DropList.size()); }

    void GiveBubblePoint(int points, Vec3 position = Vec3(0), bool showTxtEffect = false, bool isLast = false);
    /// Adds the score rule of that column for `size`.
    void AddScore(int column, int size);
    void GiveDropReward(int size);
    void GiveComboReward();
    RoutineHandle GiveWinBubbleReward(int remaining);
    void GiveWinBubbleReward(int remaining, int column);
    /// What a ball left over at a win adds as it is shot off, when `remaining` are still to come after it.
    static int LeftoverBallPoints(int remaining);
    /// Those that the closing sequence of a win shoots off.
    int BallsLeftAtWin() const { return bubblesToAddInChest; }
    void SetComboCount(int value, int groupSize);
    void IncreaseSquirrel();
    int FutureCurrentSquirrel() const { return futureCurrentSquirrel; }
    int GetStar() const;
    int GetHighScore() const;
    void UpdateHUD();
    void SpawnBubbleScoreEffect(Vec3 position);

    void CheckForGratificationText();
    bool IsSoClose() const;
    bool IsHalfWay() const;
    void ResetGratificationValue();
    void ShowGratifications();

    // Pre-level boosts and boost offers

    bool IsUsingAimBooster = false;

    void MarkPreLvlBoostActive(BoostType boost, bool enabled = true);
    void MarkCrownRushBoostActive(BoostType boost, bool enabled = true);
    /// Marks the boost's effect as finished.
    void PreLvlBoostActivated(BoostType boost);
    /// Both are true for a kind that is no pre-level boost.
    bool IsPreLvlBoostActive(BoostType boost) const;
    bool IsPreLvlBoostApplied(BoostType boost) const;
    void ActivateDoubleScoreBoost();
    void ActivatePlusBallsBoost();
    void ActivateBonusWaitingBubbleBoost();
    void AwardPeekUp();
    /// Gives the pre-level boost that this level unlocks, once and for free.
    void CheckBoosterLevel();
    bool CanShowLevelUPBooster() const;
    bool CanShowVideoBooster() const;
    /// The number of the level's ready-go banner, once it has one.
    std::optional<int> ReadyGoNumber() const { return ReadyGoTextId; }

    // The paint tray

    void ActivateSplashBoost();
    /// A tap on the board picks the colour to paint over.
    void PowerEffectEvent(const PointerEvent& pointerEvent);
    /// A tap on a bottle picks the colour to paint with.
    void Set_PainterBucketID(int color);
    bool HasSplash() const { return isSplashPowerActive; }
    bool IsSplashPowerComplete() const { return isSplashPowerEffectComplete; }
    /// The tray is open and waits for the player.
    bool IsChoosingPaint() const { return isColorTrayActive && mp_SelectedBucketColorID == 0; }
    Routine CreateDropForBubbles(Vec3 spawnPosition, std::vector<Ref<Bubble>> targets, int colorId);

    // Boost bubbles in the cannon

    /// Has the character fetch the boost. It calls `SetBoostBubble` and then `BoostBubbleLoaded`.
    void LoadBoostBubble(BoostType boost, float animSpeed = 1.1f);
    bool CanLoadBoostBubble() const;
    void SetBoostBubble(Ref<SceneObject> powerupPlace, int zOrder);
    void BoostBubbleLoaded();
    void ConvertToBoostBubble(int id, bool isPetBoost = false);
    void ConvertWaitingToBoostBubble(int id);
    void ShowBoostBubbleEffect();
    bool IsLoadedBubbleIsBoost() const;
    bool IsWaitingBubbleIsBoost() const;
    bool isLastBubblePowerupBubble() const;
    bool HasLoadedBoostBall() const { return IsLoadedBubbleIsBoost(); }
    bool HasLoadedBoostBall(int id) const;
    bool HasLoadedBoostBall(const std::vector<int>& ids) const;
    bool HasWaitingBoostBall(int id) const;
    bool HasWaitingBoostBall(const std::vector<int>& ids) const;

    // Event items and flying rewards

    void AddKeyEventKeys(int items);
    void AddPuzzleParts(int items);
    void AddFeedingFrenzyEventItems(int items);
    void AddCoinBonanzaParts(int items);
    void ShowKey(Vec3 position);
    void ShowFrenzyFood(Vec3 position, Sprite icon);
    void ShowKeyRushIncreaseEffect(Sprite sprite, Vec3 start, Ref<SceneObject> destination, Action onArrival);
    void ShowBonusCoinEffect(Sprite sprite, Ref<SceneObject> startObject, Action onArrival);
    Ref<SceneObject> GetRewardObj();
    void SpawnLevelWinHeart(Vec3 position);
    void BirdIsDead(Vec3 position);
    void RewardCoinsAfterDeath(int coins, Vec3 position, ReasonLabel reason);
    void EnableCoin();
    void DisableCoin(float delay);

    // The end of the level

    /// Paid continues.
    int continueCount = 0;
    /// The village gems that this victory paid.
    int RaidGemsReward = 0;
    /// Shown flying to the village, and stored with the level's win.
    int raidGemsOwed = 0;
    /// Shown dropping into the piggy bank, and stored with the level's win.
    int piggyCoinsOwed = 0;
    bool IsBubbleChestClosed = true;

    /// A bubble is flying, loaded or waiting.
    bool HasAnyChance() const;
    void AnnounceVictory();
    void AnnounceDefeated();
    void GameEnded(bool win);
    void GameContinued(bool isVideoContinue);
    void GameOverAfterContinue();
    int ContinueCount() const { return continueCount; }
    bool IsContinueBoosterPackActive() const { return false; }
    static void NotifyIceCreamDaved(bool win);
    void CheckCrownRush(bool win);
    bool LevelClearedInFirstAttempt() const;
    bool isBubbleChestActive() const;
    /// Made on first use.
    Ref<BubbleChestUI> BubbleChest();
    void FillBubbleChestForTesting();
    void PromptForNativeRate();
    /// The player has asked for double speed.
    bool EndFast() const;
    Routine StartScoreMultiplier();

    // Small effects

    void ShakeCameraEffect(float magnitude, float time);
    void StarCameraShakeEffect(float magnitude, float time) { ShakeCameraEffect(magnitude, time); }
    void SetEnableSpritePip(bool enabled);

    ACTIONS(Set_PainterBucketID, ShowReboundHelper, CheckBoosterLevel)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnQuit() override;

    // Set-up
    void PrepareScene();
    void SetBubbleOrder();
    void CreateBoard();
    bool ConfigureLevel();
    void ConfigureEndlessLevel();
    void TakeGoals(const LevelConfigData& config);
    void AddStartBalls(int level);
    void BeginLoading();
    void SetUpButterflyLevel();
    void RefundLife();
    static bool IsFirstOfTwoAttacks();
    static bool IsLoveTaleLevel();
    /// Bonus, wager and love-tale levels take no part in the timed events.
    static bool CountsForEvents();
    bool IsEndless() const { return GetGameType() == GameType::Infinte; }

    // Ready-go
    void StepReadyGo();
    Routine StartTheGamePhase1();
    Routine SlideInSecondBoard();
    Routine PanDownToCannon();
    void EndPhase1();
    Routine StartTheGamePhase2();
    Routine FinishPan();
    Routine ShowReadyGo();
    void CreateReadyGoText(Ref<SceneObject> text);
    Routine BringInPanels();
    Routine LoadCannon();
    void StartBoostAward(bool normalLevel);
    void MoveCameraTo(float y, float seconds);
    void PlaceCameraAt(float y);
    void ShowPreleveBallReward();
    void HidePrelevelBallReward();

    // Touch
    void StepPlay();
    void UpdateTouchInput();
    void ReadTouch();
    void TouchBegan(Vec3 point);
    void TouchMoved(Vec3 point);
    void TouchEnded(Vec3 point);
    void BeginAim(Ref<Collider> area, Vec3 point);
    void ShootOnRelease(Vec3 point);
    void OnTouchDown();
    void CancelTouchCalls();
    void AimAnimation();
    void UpdateTopHud();
    void FinishLoadingBubbleMove();
    bool IsBoardBusy() const;
    bool IsOverUi(Vec3 point) const;
    bool IsWaitingForDrops() const;
    Ref<Collider> TouchAreaAt(Vec3 point) const;
    void ListenForDoubleTap();
    void EndFastForward();

    // Aim
    void UpdateAim(Vec3 point);
    void TurnAimTo(float angle);
    void UpdateArrow();
    void UpdateValueForRebound();
    int ReboundTutorialColor() const;

    // The cannon
    void LoadingBubbleReached();
    void EmptyCannon();
    void RecolorIfGone(Bubble& bubble);
    void PayForBall();
    void Launch(Ref<Bubble> shot, float angle, Vec3 touchPoint);
    void AttachTrail(Bubble& bubble);
    void EndBoardEffects();
    void ShowSubText(const char* text);
    void ReportCannonBubbles();
    int UsedBalls() const;
    void SetBoostBubbleFree();
    void HideBoostEffect();

    // Pops, drops and the score
    bool IsListed(const Ref<Bubble>& bubble) const;
    void ExecuteBubbleLists();
    void HoldUntilListsAreDone(float seconds);
    void CheckForComboEffect();
    void UpdateBallCounter();
    Routine AddScoreCoroutine(int column, int size, float delay, float initialDelay);

    // Boosts
    bool ActivateCommonBoost(BoostType boost, bool enabled);
    Routine IncrementPlusBalls();
    Routine PeekUp();
    void OpenPaintTray();
    void SelectPaintTarget(Ref<Bubble> bubble);
    void OfferPaints();
    void ShowPaintPointer(int index);
    std::vector<Ref<Bubble>> TakePaintTargets();
    Routine PaintBurstEffect();
    Routine ClosePaintTray();

    // Rewards
    void AddEventItems(int kind, int items);
    Routine ShowKeyProgressionUI();
    void ShowDestinationPfx();
    void DestroyDestinationPfx();
    Routine Shake(float magnitude, float time);

    // Victory
    Routine AnnounceVictoryCor();
    Routine AnnounceLoveTaleVictoryCor();
    Routine StartLoveTaleVictorySequence();
    Routine StartVictorySequenceForWager();
    Routine WaitForLandings();
    Routine PrepareSecondAttack();
    void ShowWinBanner();
    void ShowFirstPinEffect();
    Routine StartVictorySequence();
    void ReportSkill();
    Routine PullBackCannonBubbles();
    Routine BubbleShootEffect();
    void ShootLeftoverBall(bool intoChest);
    Routine CloseBubbleChest();
    void CelebrateWin();
    Routine JustBeforeRaidUnlock(int level);
    Routine RewardRaidGems(int level, int raidGems);
    /// Stores the village gems that the victory has shown, with the level's win.
    void PayRaidGems();
    Routine RewardPiggyBankCoin(int level, int star);
    /// Stores the piggy bank's coins that the victory has shown, with the level's win.
    void PayPiggyBankCoins();
    void StoreProgress(int level, int star, int previousStars);
    void StoreScore(int level, int score);
    void UnlockNextLevel(int level);
    void PostToTourney(int star);
    void AddStarsToStarDuel(int star);
    void AddGoldPinToStarDuel();
    void AddStarsToZidivuvIrir(int star);
    void OpenWinMenu(int star);
    /// A wager's stars come without the tourney's trophy.
    Routine RevealStars(int star, int previousStars, bool trophyAllowed = true);
    Routine ParticleEffectOnFinish(int index);
    Routine ParticleEffectOnNewStar(int index, Ref<SceneObject> parent, bool canShowTrophy);

    // Defeat
    Routine StartDefeatSequence();
    Routine GameOverAfterContinueCor();
    void FailLoveTaleLevel();
    void ScheduleBossNotification(int level);

    Ref<Camera> MainCamera;
    float origY = 0, startingBubbleBoardPosY = 0, camMoveTime = 0, camMoveStartTime = -1;
    /// Where the second board comes to rest.
    Vec3 boardOrigPos{0};
    bool startGamePhase1Ended = false, isGameTouchActive = true;
    std::optional<int> ReadyGoTextId;
    RoutineHandle cameraShake;
    Vec3 cameraRestPosition{0};

    Ref<Collider> lastTouchedArea;
    double touchDownTime = 0, lastShoot = 0;
    Vec3 touchLastPos{0};
    /// The direction of the finger when a drag last turned the aim.
    Vec2 targetUp{0};
    bool isTouchBeganFromCannonBottom = false, downTouch = false, isAimAnimationPlayed = false;
    bool _usingArrow = false, _displayingArrow = false;

    int bubbleFired = 0;
    std::optional<int> comboColorId, prevComboColorId;
    std::deque<int> reboundDirQueue{1, -1, 1, -1};

    float loadingBubbleTime = 0.25f, loadingBubbleSwapTime = 0.35f;
    std::deque<int> specialLevelBallQueue;
    bool isUsingBonusBubble = false;
    /// Kept apart from `_lastHittedBubble`, which is gone or recoloured before a boost shot has been made up for.
    int lastShotId = 0;
    /// Waiting bubbles handed out, as far as the free boost bubbles care.
    int count = 0;
    BoostLoadingState boostLoadingState = BoostLoadingState::Idle;
    BoostType selectedBoostType = BoostType::None;
    Ref<SceneObject> activeBoostEffect;

    std::vector<Ref<Bubble>> KillList, DropList;
    bool _isKillPending = false, showComboTextEffect = false;
    std::optional<int> killPendingTweenId;
    float previosMaxDropTime = 0;
    bool isShownSoCloseText = false, isShownHalfWayText = false;
    int halfWayBubbleCount = 0;

    std::map<BoostType, bool> preLvlBoosterActivated, preLvlBoosterApplied;
    bool freeBoosterAwarded = false;
    std::deque<float> checkBoosterTimer{2, 10, 12, 15, 25};
    bool isSplashPowerActive = false, isSplashPowerEffectComplete = false, isColorTrayActive = false;
    std::array<int, 6> mp_bubbleColorsCount{};
    Ref<Bubble> mp_SelectedBubble;
    int mp_SelectedBubbleColorID = 0, mp_SelectedBucketColorID = 0;

    Ref<SceneObject> effects;
    Ref<BubbleChestUI> bubbleChest;
    int bubblesToAddInChest = 0, leftoverBallsInFlight = 0;
    /// A won level gives back the life it cost.
    bool pendingLifeAdd = false;
    bool wonWithLevelUp = false;
    RoutineHandle defeatSequence;
    std::optional<int> bossNotificationId;
    int preBossNotifLevel = 0;
};

} // namespace zorbel
