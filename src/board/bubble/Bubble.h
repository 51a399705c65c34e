#pragma once

#include "board/bubble/BubbleIds.h"
#include "board/bubble/FoodTheme.h"
#include "foundation/loop/QelUpdater.h"
#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class Animator;
class Bubble;
class Collider;
class GameplayController;
class RigidBody;

using BubbleList = std::vector<Ref<Bubble>>;

/// One bubble: on the board, in the cannon, in flight, or on its way out. A single id gives it its colour, its kind
/// and what it holds (see `BubbleIds`), and `SetBubbleColor` builds the part that shows them. The board decides what
/// happens to a bubble; the bubble does the moving, bursting and rewarding.
class Bubble : public QelUpdater {
public:
    static constexpr float DEFAULT_SCALE = 0.655f;
    static constexpr float WAITING_SCALE = 0.455f;
    /// The distance between neighbours in a row.
    static constexpr float BUBBLE_RADIUS = 0.425f;
    static constexpr float BUBBLE_COLLIDE_RADIUS = 0.25f;
    static constexpr float FIRE_MOVE_DELAY = 0.05f;
    static constexpr float RAINBOW_MOVE_DELAY = 0.05f;
    static constexpr float SNAKE_MOVE_DELAY = 0.3125f;
    static constexpr float SNAKE_ANIM_DELAY = 2.2f;
    static constexpr float SNAKE_DIE_DELAY = 0.3f;
    static constexpr float SNAKE_SCALE_FACTOR = 0.9f;
    static constexpr const char* TRAPPED_CHAR_PATH = "Trapped/";
    static constexpr const char* NEW_DAVED_PATH = "NewDavedBubbles/";

    /// The answers of a `MotionDetectionDelegate`.
    enum Wall { NO_WALL = 0, LEFT_WALL = 1, RIGHT_WALL = 2, TOP_WALL = 3, BOTTOM_WALL = 4 };
    using MotionDetectionDelegate = std::function<int(Vec3 position, Ref<Bubble> bubble)>;

    /// A key-rush key was freed at that place.
    static inline Event<Vec3> KeyGained;
    /// A piece of event food or a puzzle part was freed at that place.
    static inline Event<Vec3, Sprite> EventItemGained;

    // The templates of its parts and effects

    Ref<SceneObject> TheBubble, TheBlankBubble, TheChangingBubble, theRewardBubble, FrostyPrefab, CircularLevelCenter;
    Ref<SceneObject> thunderBallPrefab, BombPrefab, BigBombPrefab, RotorBombPrefab, RocketBombPrefab, MeteorBombPrefab;
    Ref<SceneObject> fireballPowerupEffect, snakePowerupEffect, rainbowPowerupEffect, rainbowBubble;
    MaybeRef<SceneObject> TheRingSquirrel, IceCreamPrefab, snowManPartBubble, LittleSquirrelPrefab;
    /// The burst of the kinds that have none of their own. It destroys itself.
    MaybeRef<SceneObject> colorlessBurst;
    Sprite plusBubble, minusBubble;
    /// The board pops a bubble only while this is 0.
    int KillID = -1;
    FIELDS(TheBubble, TheBlankBubble, TheChangingBubble, theRewardBubble, FrostyPrefab, CircularLevelCenter,
           thunderBallPrefab, BombPrefab, BigBombPrefab, RotorBombPrefab, RocketBombPrefab, MeteorBombPrefab,
           fireballPowerupEffect, snakePowerupEffect, rainbowPowerupEffect, rainbowBubble, TheRingSquirrel,
           IceCreamPrefab, snowManPartBubble, LittleSquirrelPrefab, colorlessBurst, plusBubble, minusBubble, KillID)

    // Identity and look

    /// The colour, or the kind of a bubble that has none.
    int ID = 0;
    /// One of `BubbleSpecial`.
    int special = 0;
    /// The id last given to `SetBubbleColor`.
    int originalId = 0;
    bool isFreezed = false;
    /// The creature inside is a skeleton, which is highlighted by its skins.
    bool isSpineBubble = false;
    zorbel::FoodTheme FoodTheme = zorbel::FoodTheme::None;
    Ref<SceneObject> ShowingPart;
    /// The flame of a fireball.
    Ref<SceneObject> ShowingPower;

    /// An id of -1 is ignored.
    void SetBubbleColor(int id, bool animateTouch = false, bool isCannon = false);
    /// Shows a copy of `part`; given an item, it must be a reward bubble.
    void SetSpecialBubble(Ref<SceneObject> part, const Sprite& item = {}, float itemScale = 1);
    void AnimateTouch();
    void SetPartVisible();
    /// Lights the bubble up if it has that colour and dims it otherwise; 0 restores it.
    void Set_Highlight(int color);
    /// Gets the loaded bubble out of a boost bubble's way.
    void HideBubble();
    /// Gives everything it shows one sorting order.
    void UpdateRenderingOrder(int order);
    /// Gives each display an order one above the display it is nested in.
    void SetSortingOrder(int order);
    void SetActiveRainbowEffect(int color);
    void ResetBubbleProperties();
    /// The centre of a circular board and the big bird's hut.
    bool IsInvulnerable() const;
    std::string ToIdString() const;
    RescueBirdTheme GetTheme() const;

    // Place on the board

    int _positionX = -1, _positionY = -1;
    /// The index of the layout entry it was made from.
    int counterID = 0;
    BubbleList linkedBubbles;
    /// Its distance from the centre of the latest blast.
    float TouchGap = 0;
    /// Its ring around the start of a rainbow.
    int tempDist = 0;
    /// It has been handed to the kill list or the drop list, and its creature has been counted. Several effects can
    /// reach one bubble, and each of these must happen once.
    bool isHandedOver = false, isRescueCounted = false;

    Vec2i Cell() const { return {_positionX, _positionY}; }
    /// Makes its neighbours forget it. A pop also thaws them.
    void DisconnectBubble(bool killed);
    void UnFreeze();

    // Flight

    bool isMoving = false;
    /// World units a frame.
    Vec2 velocity{0, 0};
    Vec2 shootVelocity{0, 0};
    Vec2 TouchPoint{0, 0};
    /// Where the current straight stretch began.
    Vec2 reboundPoint{0, 0};
    /// The signs of the latest side and top rebounds.
    Vec2 XDirection{0, 0};
    MotionDetectionDelegate motionDelegate;
    /// What a fireball has set burning.
    BubbleList TouchedBubbles;
    /// Where a snake starts.
    Ref<Bubble> FirstTouched;
    bool isABirdKiller = false;
    bool isMarkedOnFire = false;
    float tweenDuration = 0;
    Ref<Collider> coll;

    void SetMotionDelegate(MotionDetectionDelegate walls) { motionDelegate = std::move(walls); }
    /// One frame of flight, with its rebound.
    void UpdateMove();
    /// Stops the bubble's other routines, a running `scaleTo` included. `manipulate` bends the path.
    void moveTo(Vec3 destination, float duration, Vec3 manipulate = Vec3(0), Action onArrival = {});
    void scaleTo(float scale, float duration);
    Routine ShakeBubble(float magnitude, float time);
    /// Throws a leftover ball into the victory shower.
    void FinalMove(bool isBubbleChestActive, std::optional<Vec3> direction = {}, Action onBurst = {});

    // Popping and falling

    /// Its pop or drop has started, or a projectile is on its way to it.
    bool markedToKill = false;
    bool isPetBubble = false;
    /// The last of a long chain, which shows the shot's total.
    bool IsLastBubble = false;
    /// The least wait before the pop, in seconds.
    float dieDelay = 0;
    /// Hops from `rootDelay`, where the pop began.
    int dieDelayCount = 0;
    Ref<Bubble> rootDelay;
    /// The least wait before the fall, in seconds.
    float delayedDrop = 0;
    /// Falls without a push, and is heard only `flatDropSoundPercentage` times in a hundred.
    bool flatDrop = false;
    int flatDropSoundPercentage = 50;
    float volPitch = 1;

    float DieDelay() const;
    /// Answers the seconds until the pop.
    float KillMe();
    /// Falls after `killDelay` at the earliest. Answers the seconds until the drop is over.
    float DropMe(float killDelay);
    /// These take the bubble over as the `touchNumber`th of their way, and set its pop delay.
    void SetFire(int touchNumber);
    void SetRainbow(int touchNumber);
    void SetSnake(int touchNumber, bool isFreezeRush);
    void SetParachuteBomb();
    void ShowBubbleBurstEffect();
    void SpawnBubbleScoreEffect(Vec3 position, Ref<SceneObject> target, float spread);

    /// Hand out what it holds, at most once, on a pop and on a drop.
    void KillSpecial();
    void DropSpecial();

private:
    void OnCreate() override;
    void OnDisable() override;
    void QelUpdate() override;

    /// Empty outside a level.
    static Ref<GameplayController> gameplayController();
    static float CHAIN_DIE_DELAY();
    /// The sprites of the tables in `BubbleHolder`.
    static Sprite BubbleSprite(int index);
    static Sprite BlankBubbleSprite(int index);

    void BuildLook(int id, bool isCannon);
    void ShowKind(bool isCannon);
    void SetSpriteForBubble();
    void ShowColorChanging();
    void ShowSpecial();
    void ShowBlankWith(const Sprite& item);
    void ShowEventItem(const Sprite& item, float itemScale);
    void ShowHeart();
    void ShowBonusCoin();
    void ShowIced();
    void ShowInvalidSpecial();
    void SetPartSprite(const Sprite& sprite);
    void SetCreatureHighlight(bool highlighted);
    Ref<SceneObject> AddEffect(Ref<SceneObject> effect);
    void InitializeRescueBirdBubble();
    void InitilizeHutBird();

    Vec3 Rebound(Vec3 next);
    void LeaveField();
    Routine tweenTo(Vec3 destination, Vec3 manipulate, Action onArrival);
    Routine _scaleTo(float scale, float duration);
    Routine shootUp(Vec3 direction, Vec2 push, bool toChest, Action onBurst);
    void LetFall(Vec2 push);

    float KillUpdate();
    float DropUpdate(float killDelay);
    void StartFalling();
    void Burst();
    void HideChildren(Ref<SceneObject> except = nullptr);
    void DestroyPartChildren();
    Routine FireEff(float spreadDelay);
    Routine _SetRainbow(Ref<SceneObject> effect, float spreadDelay);
    Routine SnakeEff(float spreadDelay);
    void SpawnBurstParticles();
    void SpawnBombParticleEffect();
    void SpawnBigBombParticleEffect();
    void SpawnRotorParticleEffect();
    void SpawnMeteorParticleEffect();
    void ChargeLantern();
    /// A pop and a drop that wait in a routine of their own rather than in delayed calls.
    Routine kill();
    Routine drop();
    void MoveAndScaleToFinalPos();

    /// The items that pops and drops give alike.
    void GiveItem();
    /// Answers whether it was a creature, rather than a coin, treat or part.
    bool ReleaseCreature();
    void killBigBird();
    void IncrementBonusCoin();
    void SpawnIceCreamScoop();
    void SpawnSnowManRevealedPart();
    void IncrementCoinBonanza();
    void IncrementKeyRush();
    void IncrementFrenzyFoodItem();
    void IncrementPuzzlePartItem();

    Ref<SceneObject> Frosty;
    Ref<SceneObject> HutBubble;
    Ref<RigidBody> body;
    Ref<Animator> fireAnimator;
    Sprite eventItemSprite;
    float tempx = 1, tempy = 1;
    bool isSnakeInactive = true;
    bool isKilledSpecial = false, isSnowManPartSpawned = false, isIceCreamScoopSpawned = false;
};

} // namespace zorbel
