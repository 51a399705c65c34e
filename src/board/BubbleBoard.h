#pragma once

#include "board/HexBoard.h"

#include <climits>
#include <map>

namespace zorbel {

class BabyButterfly;
class GameplayController;
class MotherButterfly;
class Shooter;

/// The board of a level. Each frame it flies the shots and sticks them to the grid; a pass then pops what they matched
/// or set off and drops what hangs from nothing, one wave of a chain reaction a frame. It keeps its lowest row in
/// view, chooses the cannon's colours and tells the level controller when the level is won or lost.
class BubbleBoard : public HexBoard {
public:
    static constexpr int VISIBLE_ROWS = 10;
    static constexpr int VISIBLE_ROWS_GHOST_LEVEL = 5;
    /// World units a frame.
    static constexpr float movingspeed = 0.035f;
    static constexpr int MAX_CONSECUTIVE_HELPS = 2;
    static constexpr int REPEAT_TRESHOLD = 3;
    static constexpr const char* MOTHER_BUTTERFLY_PATH = "Butterfly/MotherButterfly";
    static constexpr const char* BABY_BUTTERFLY_PATH = "Butterfly/BabyButterfly";

    /// At the end of every pass.
    static inline Event<> BubbleAdded;
    /// Raised by the level controller when the last creature is rescued.
    static inline Event<> GameAboutToWin;

    Ref<SceneObject> BubblePrefab;
    /// The lightning that makes a thunder bubble, and the sparkle on any other bubble that a booster changes.
    Ref<SceneObject> thunderStrike, effectPFX;
    MaybeRef<SceneObject> butterflyBranches;
    FIELDS(BubblePrefab, thunderStrike, effectPFX, butterflyBranches)

    /// The layout's rows and bubbles at the start.
    int RowCount = 0, BubbleCount = 0;
    /// Bubbles popped since the controller last reset it.
    int ChainCount = 0;
    /// A fireball or a snake is under way; the controller clears these.
    bool fireEffectActivated = false, snakefreezeEffectActivated = false;
    bool needUpdateMovingAboutToFinish = true;
    bool hasAnnouncedVictory = false;
    /// Holds up the shots, the passes and a circular board's turn while it is set.
    bool startedmovingbubble = false;
    bool fireEffectComplete = false;
    int bubbleHitCounter = 0;
    /// Seconds between the bites of a snake, and before its path sets out.
    float snakeMultDelay = 0.1f;
    static constexpr float snakeComnDelay = 0.9f;
    /// Shots since the board last shrank.
    int missThrowCount = 0;
    Ref<MotherButterfly> motherButterfly;
    Ref<BabyButterfly> babyButterfly;
    /// The shots that have stuck.
    BubbleList _addedBubbleList;
    /// The colours handed to the cannon, and the number of bubbles after each pass.
    std::vector<int> CannonBubbleOrderSaverList, BubbleCountEachTurnList;

    int VisibleRows() const;
    /// The highest row that the paint bucket reaches.
    int MinYSplash() const;
    int GetNumberOfRemainingRows() const;
    /// How far a circular board has turned.
    Vec3 CircularAngle() const;
    bool IsBiggerPowerActivated() const { return fireEffectActivated || snakefreezeEffectActivated; }
    bool IsBubbleAlive(float column, float row) const;
    bool IsMoving() const override { return needUpdateMovingAboutToFinish; }
    /// Whether the cannon may favour the colours at the foot of the board after a run of misses.
    static bool CAN_HELP_PLAYER();
    /// The misses after which it may.
    static int MATCHLESS_THRESHOLD();

    // Loading

    void InitBubbleBoard() override;
    void CreateBubbleRow();
    static bool IsSquirrel(int id);
    static bool IsCircular(int id);
    static bool IsBigBird(int id);
    static int CountSquirrel(const MapData& layout);
    static bool IsCircularLevel(const MapData& layout);

    // Shots and passes

    void AddFlyingBubble(Ref<Bubble> shot) override;
    bool MeetAnyBubble(Vec3 pos) const override;
    void UpdateProcessList();
    void DropEveryThing() override;
    /// Lets a bubble fall that a turn has carried out of the field.
    void DropOutOfBounds(Ref<Bubble> bubble);

    // Scrolling and the end of the level

    void UpdateBoardedBubbles();
    void UpdateWinLose();
    /// Has the test for victory and defeat run in the next frame, with or without a pass.
    void RequestWinLoseTest() { isWinLoseTestDue = true; }
    /// Whether something is on its way that may still rescue a creature or give a ball.
    bool HasUnresolvedEffects() const;
    /// Pops the rows that lie far below the butterfly.
    void UpdateBubbleWithLowerY();

    // Colours and targets

    int GetRandomColor() override;
    int GetNextCannonBubble(bool isReshuffleColor) override;
    int GetBubbleFromBottom(int invalidId) override;
    /// The id of the lowest group of three or more, or -1.
    int NearestComboColor(int invalidColor);
    bool CheckValidBallExists(int excludeColor = -1) const;
    bool CanHelpThisTurn() const { return HelpedTurns < MAX_CONSECUTIVE_HELPS; }
    /// The best targets for a rotor, rocket or meteor.
    BubbleList GetPriorityBubbles(int count) const;
    void FindUniqueColors();
    /// A colour found between two thunder bubbles, if possible not one that the cannon holds.
    int GetBubbleFromRegion(int regionIndex);
    int GetBubbleFromRowSets(int checkPointBubbleIndex, std::optional<int> fallbackBubbleColor = {},
                             std::optional<int> minY = {}, std::optional<int> maxY = {}, bool unique = false);
    void PushToList(int newId);

    // Special bubbles

    /// Whether the power-up rush strengthens the boost bubble of that id.
    static bool IsRushLive(int id);
    void ActiveThunderEffect(Ref<Bubble> root);
    void ActiveBombEffect(Ref<Bubble> bomb);
    void ActiveBigBombBurstEffect(Ref<Bubble> bomb);
    void ActiveRotorEffect(Ref<Bubble> bubble);
    void ActiveRocketEffect(Ref<Bubble> bubble);
    void ActiveMeteorEffect(Ref<Bubble> bubble);

    // Boosters and event items. Each booster tells the level controller when it has been applied.

    /// These three act a second later.
    void ActiveBoardBombLoadingEffect(bool isBigBomb);
    void ActiveThunderBubbleEffect();
    void AddEventItemToBoard(int special);
    /// The bubbles that the crown rush's boosters fly to, and their change on arrival.
    Ref<Bubble> GetSmallBombBubbleForCrownRushBooster();
    Ref<Bubble> GetBigBombBubbleForCrownRushBooster();
    Ref<Bubble> GetThunderBubbleForCrownRushBooster();
    void ActiveBoardSmallBombWithoutLoadingEffect();
    void ActiveBoardBigBombWithoutLoadingEffect();
    void ActiveThunderBubbleWithoutLightning();
    void LightingStrike(Vec3 position, Action afterStrike);
    /// A bubble of the rows `from` to `to` that may be replaced, if possible in a row without a mushroom.
    Ref<Bubble> GetRandomBubble(int from, int to, bool leaveSpecialBubbleRow = true, bool leaveThunderBubbleRow = true,
                                int itration = 0, int maxItration = 2, bool onlyOrdinary = false) const;
    using IBubbleBoard::GetRandomBubble;
    void SetRandomBoost(int from, int to);
    /// Answers the row in which a bubble became `id`, or the smallest int.
    int SetBoost(int id, std::optional<int> fromRow = {});
    Ref<Bubble> GetRandomBubbleFromBottom(const std::vector<int>& excludedIds, int depth) const;

private:
    void OnStart() override;
    void OnFrame() override;
    SceneObject& GridObject() const override { return Owner(); }
    Ref<SceneObject> BubbleTemplate() const override { return BubblePrefab; }
    int TopRow() const override { return 0; }
    void SetDieDelay(Bubble& bubble, const Bubble& from) const override;

    static GameplayController& _gameplayController();
    static bool IsButterflyLevel();
    static float BombRadius();

    void TakeStartPosition();
    void UpdateLoadingMap();
    void Center();
    void ValidateLevel(int level) const;
    void FindColorsInRegion();
    Routine LoadButterflies();
    void MarkButterflyCell(const Bubble& bubble, bool blocked) const;

    bool MeetBoard(Ref<Bubble> shot) override;
    void SpreadFireSideways(Bubble& fireball, const Bubble& touched) const;
    void Touch(Ref<Bubble> shot, Ref<Bubble> neighbour);

    void DiscardLostShot();
    void SettleColor(Ref<Bubble> shot) override;
    void CollectBlast(Ref<Bubble> shot) override;
    bool ShowsMagicColor() const override { return true; }
    void SettleSnake(Ref<Bubble> shot);
    /// Answers the bubble that pops last.
    Ref<Bubble> PopQueued(bool isPetShot);
    bool Pop(Ref<Bubble> bubble, bool isPetShot);
    void CheckIfBoost(Ref<Bubble> bubble);
    void DropLoose(float delay);
    void Forget(Ref<Bubble> bubble);
    Routine DropAll();
    void Detonate(const Bubble& bomb, float radius);
    void TakeAndDisconnect(Ref<Bubble> bubble);
    BubbleList PickTargets(Bubble& launcher, int count) const;
    void Await(Ref<Object> effect);

    void RunPass();
    void UpdateMoving();
    void Turn();
    void Scroll();
    bool CanMoveBubbleBoard() const;
    void OnButterflyMoved();
    Routine GhostWinDealy();
    void AnnounceVictoryOnce();

    int GetNextCannonBubbleInternal(bool isReshuffle);
    bool CanHelpPlayer(bool isReshuffle);
    int GetMissHelperBubble(int bubblesConsidered) const;

    Ref<Bubble> PickFromLowestRows(int rows) const;
    Ref<Bubble> Hold(Ref<Bubble>& held) const;
    void PlaceBomb(Ref<Bubble> bubble, bool isBigBomb);
    void PlaceThunder(Ref<Bubble> bubble, bool withLightning);
    void Convert(Bubble& bubble, int id) const;

    Ref<Shooter> shooter;
    /// The velocity of the shot that a circular board has yet to turn for.
    std::optional<Vec2> rotateAngle;
    /// The last pass's average pop delay, which the butterfly waits for.
    float bubbleDieDelay = 0;
    /// Projectiles in flight, falling huts and popping plus bubbles: each has had its effect once it is gone.
    std::vector<Ref<Object>> unresolved;
    bool isWinLoseTestDue = false;
    bool isButterflyHome = false;
    /// The level has ended once, so any further play is a continue.
    bool hasEndedOnce = false;
    int _currentRowCount = 0, _bubbleEachRow = 10;

    int HelpedTurns = 0;
    int minBubbleCount = INT_MAX;
    std::map<int, std::vector<int>> colorsInRegion;
    int uniqueColorInRegion = 0;
    std::vector<int> prevBubbleArray, lastSelectedId;
    int listMaxLimit = 2;
    int lastSelectedBubble = -1;

    Ref<Bubble> smallBombCrownRushBooster, bigBombCrownRushBooster, thunderCrownRushBooster;
};

} // namespace zorbel
