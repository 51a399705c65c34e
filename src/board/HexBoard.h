#pragma once

#include "board/IBubbleBoard.h"
#include "gamedata/levels/MapData.h"

#include <array>
#include <climits>
#include <optional>
#include <set>
#include <unordered_set>

namespace zorbel {

/// What the level board and the endless board have in common: bubbles linked on the grid, shots that snap into it,
/// and a queue of bubbles that the next pass pops. How they match, what holds them up and how they move is their own.
class HexBoard : public IBubbleBoard {
public:
    static constexpr int SNAKE_LENGTH = 10;
    static constexpr int MAX_VERTICAL_THUNDER_UP = 8;
    static constexpr int MAX_VERTICAL_THUNDER_DOWN = 0;
    static constexpr std::array validBallIds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 17, 19, 20, 21, 22, 23, 24};

    Ref<SceneObject> thunderEffectPrefab;
    float thunderEffectLife = 1.5f;
    int bubbleCreatePerFrame = 9999;
    FIELDS(thunderEffectPrefab, thunderEffectLife, bubbleCreatePerFrame)

    std::optional<MapData> mapData;
    BubbleList _bubbleList;
    /// What the next pass pops.
    BubbleList _nextProcessList;
    /// The shot that has stuck and waits for its pass.
    Ref<Bubble> _lastFlyingBubble;
    /// A pass is due.
    bool needUpdateBoard = true;
    bool needUpdateMoving = true;
    bool didFinishLoading = false;
    /// Heights in the world.
    float lowestBubblePos = 0, highestBubblePos = 0;
    /// The row of the lowest bubble.
    float lowestBubbleY = 0;

    bool isDoneLoading() const override { return didFinishLoading; }
    const MapData* getMapData() const override { return mapData ? &*mapData : nullptr; }
    const BubbleList& getBubbleList() const override { return _bubbleList; }
    void ReplaceBubbles(int frmID, int toID) override;

    // The grid

    Vec3 GetBubbleLocalPosition(int column, int row) const;
    Vec3 GeteLocalPosition(int column, int row) const { return GetBubbleLocalPosition(column, row); }
    Vec3 GetBubbleWorldPosition(int column, int row) const;
    Vec2i PositionToGridIndex(Vec3 localPosition) const;
    /// Where a shot at that place, flying so, comes to rest.
    Vec3 GetBubbleMeetPosition(Vec3 worldPosition, Vec3 velocity) const override;
    /// Whether the row is unshifted.
    bool CheckLeftDisplacement(int row) const;
    Vec3 FindNearestAvailableGrid(Vec3 localPosition) const;
    float GetMapDisplacement() const;
    Ref<Bubble> GetBubbleAtGrid(int column, int row) const;
    Ref<Bubble> CreateBubbleAt(int column, int row, int id);
    void SetBubbleLinks(Ref<Bubble> bubble);
    static bool AnimatedId(int id);
    static bool IsInvalidNewId(int newId);

    // Searches

    /// Collects what hangs together with `bubble` up to `times` links away (-1 for any distance), and sets its pop
    /// delays. `bubble` itself comes in only when it is reached back through a neighbour.
    void GetConnectedBubble(Ref<Bubble> bubble, BubbleList& container, int times, bool anyColor);
    /// Nearest first.
    virtual BubbleList GetRadiusBubble(Vec3 position, float radius) const;
    Ref<Bubble> GetAnyTouchedBubble(Vec3 position, const BubbleList& toIgnore) const;
    static Ref<Bubble> GetClosestBubble(const Bubble& bubble);
    static float GetDropDelay(const BubbleList& bubbles);

    // Effects

    void ThunderEffect(const Bubble& root);
    BubbleList ActiveVerticalThunderEffect(Ref<Bubble> root);
    /// Takes every bubble of a colour, one after the other or, as a rainbow, in rings around `root`.
    void ActivePlasmaEffect(int color, Ref<Bubble> root = nullptr, bool onlyInVisibleGrid = false,
                            bool setRainbowEffect = false);
    void UpdateChangingBubbles();

protected:
    /// How far above or below a bubble's centre a shot meets it.
    static constexpr float CONTACT_HEIGHT = 0.21000001f;
    static constexpr float PARACHUTE_RADIUS = 1;

    void OnStart() override;

    /// The object that the bubbles are children of, and that cells are measured in.
    virtual SceneObject& GridObject() const = 0;
    virtual Ref<SceneObject> BubbleTemplate() const = 0;
    /// The highest row that a shot can stick in.
    virtual int TopRow() const = 0;
    /// Tests a shot that has just moved. Answers whether the shots behind it must wait for the next frame.
    virtual bool MeetBoard(Ref<Bubble> shot) = 0;
    /// Gives `bubble` the pop delay of one reached from `from`.
    virtual void SetDieDelay(Bubble& bubble, const Bubble& from) const;

    /// Answers whether it was new.
    static bool AddOnce(BubbleList& list, const Ref<Bubble>& bubble);
    int LowestRow() const { return static_cast<int>(lowestBubbleY); }
    bool StartsLeft() const { return mapData && mapData->isStartWithLeft; }
    /// The bubbles from the last to the second, which is how the searches for the lowest ones go.
    BubbleList FromBottom() const;
    /// The colour of every bubble in those rows that has one for the cannon.
    std::vector<int> CannonColors(int lowestRow = INT_MIN, int highestRow = INT_MAX) const;
    /// Makes this frame's share of the layout's bubbles.
    void LoadNextBubbles();
    /// The world height of the top row that leaves `visibleRows` rows of the layout in view.
    float StartHeight(int visibleRows) const;

    // Flight

    void UpdateFlyingBubble();
    bool IsFarBelow(Vec3 position) const;
    bool TouchesBubble(Vec3 position, float verticalReach) const;
    static bool HasParachuteArrived(Bubble& shot);
    /// Ends the flight at the top, or sets fire to the next bubble in the way and answers that.
    Ref<Bubble> FlyFireball(Ref<Bubble> fireball);
    /// The cell at that place in the world, or the first free one back along the shot's path.
    Vec2i FindLandingCell(Vec3 position, Vec3 velocity) const;
    /// Makes it the shot that the next pass settles. Answers whether it is of a kind that takes a cell.
    bool EndFlight(Ref<Bubble> shot);
    /// Snaps the shot into its cell, and answers its neighbours.
    BubbleList Stick(Ref<Bubble> shot);

    // What a shot takes with it is gathered in `_connectedList`

    /// Makes the shot the start of the chain, and the only entry.
    void StartChain(Ref<Bubble> shot);
    /// Answers whether the group is big enough to pop.
    bool CollectGroup(Ref<Bubble> shot);
    void CollectParachuteBlast(Ref<Bubble> shot);
    void CollectBurned(Ref<Bubble> fireball);
    /// Begins the path with the bubble that the snake touched; false if there is none.
    bool StartSnake(Ref<Bubble> shot);
    static bool StartsLeftward(const Bubble& snake);
    void ShowSnakeTrail(const BubbleList& path) const;
    /// Settles the shot that has stuck, by its kind, and answers how long loose bubbles must wait before they fall.
    float SettleShot(Ref<Bubble> shot);
    /// Gives a rainbow shot a neighbour's colour. If that makes a group, the next pass matches it.
    void SettleMagic(Ref<Bubble> shot, bool showGroupColor);
    /// Answers how long loose bubbles must wait before they fall.
    float FinishShot(const Bubble& shot);
    /// Counts one more in the combo, for a group of that many or for a blast (0), and scores it.
    void RaiseCombo(int groupSize);
    /// Now and then has the characters cheer or sigh.
    void HitCounter(bool hit) const;
    void ReportMiss();

    // How each board settles a shot its own way

    /// Pops the group of a colour shot if it is big enough, or counts a miss.
    virtual void SettleColor(Ref<Bubble> shot) = 0;
    /// Gathers what a bomb, a row bomb, a parachute bomb, a fireball or a snake takes.
    virtual void CollectBlast(Ref<Bubble> shot) = 0;
    /// Whether a rainbow shot that joins a group shows the group's colour at once.
    virtual bool ShowsMagicColor() const = 0;
    /// Settles a kind of shot that only this board has. Answers false for one that it does not know.
    virtual bool SettleOwnKind(Ref<Bubble> /*shot*/) { return false; }

    // Popping and dropping

    bool IsQueued(const Ref<Bubble>& bubble) const;
    void Queue(Ref<Bubble> bubble);
    /// Queues the bubble to pop `hops` steps into the chain.
    void Take(Ref<Bubble> bubble, int hops);
    void QueueConnected();
    /// The bubbles that hang neither from `anchorRow` nor from a stone or a circular centre.
    BubbleList FindLoose(int anchorRow);
    /// These take a bubble off the board and give it to the level controller, unless it has popped or fallen already.
    void HandToKillList(Ref<Bubble> bubble);
    void HandToDropList(Ref<Bubble> bubble);
    /// Drops a bubble that has lost its hold, which rescues its creature.
    void ShakeLoose(Ref<Bubble> bubble, float delay);

    BubbleList _connectedList;
    int currentLoadState = 0;
    /// The last shot touched a special bubble, so it is no miss.
    bool hitSpecial = false;
    bool flatDrop = false;
    int prevId = -1;

private:
    static bool IsAnchor(const Bubble& bubble, int anchorRow);
    static void CountRescue(Bubble& bubble);
    void PlaceInCell(Ref<Bubble> bubble, Vec2i cell);
    void GetAllConnectedBubble(const Bubble& bubble, std::unordered_set<const Bubble*>& reached);
    int ResolveLayoutId(int id) const;
    Ref<SceneObject> ShowLightning(Vec3 center, Quat rotation);
    void SpreadRainbow(const std::set<int>& rings);
};

} // namespace zorbel
