#pragma once

#include "board/IBubbleBoard.h"
#include "gamedata/levels/MapData.h"

#include <array>
#include <optional>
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
    Vec3 GetBubbleWorldPosition(int column, int row) const;
    Vec2i PositionToGridIndex(Vec3 localPosition) const;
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
    BubbleList GetRadiusBubble(Vec3 position, float radius) const;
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
    void OnStart() override;

    /// The object that the bubbles are children of, and that cells are measured in.
    virtual SceneObject& GridObject() const = 0;
    virtual Ref<SceneObject> BubbleTemplate() const = 0;
    /// The highest row that a shot can stick in.
    virtual int TopRow() const = 0;
    /// Gives `bubble` the pop delay of one reached from `from`.
    virtual void SetDieDelay(Bubble& bubble, const Bubble& from) const;

    int LowestRow() const { return static_cast<int>(lowestBubbleY); }
    bool StartsLeft() const { return mapData && mapData->isStartWithLeft; }
    /// Makes this frame's share of the layout's bubbles, and answers them.
    BubbleList LoadNextBubbles();
    /// The world height of the top row that leaves `visibleRows` rows of the layout in view.
    float StartHeight(int visibleRows) const;

    bool IsFarBelow(Vec3 position) const;
    bool TouchesBubble(Vec3 position, float verticalReach) const;
    /// The cell at that place in the world, or the first free one back along the shot's path.
    Vec2i FindLandingCell(Vec3 position, Vec3 velocity) const;
    void EndFlight(Ref<Bubble> shot);
    /// Snaps the shot into its cell, and answers its neighbours.
    BubbleList Stick(Ref<Bubble> shot);
    /// Sets fire to the next bubble in a fireball's way, and answers it.
    Ref<Bubble> BurnNext(Bubble& fireball);

    void Queue(Ref<Bubble> bubble);
    /// Queues the bubble to pop `hops` steps into the chain.
    void Take(Ref<Bubble> bubble, int hops);
    /// Makes the shot the start of the chain and the only entry of `_connectedList`.
    void StartChain(Ref<Bubble> shot);
    void QueueConnected();
    /// Gives a rainbow shot a neighbour's colour. Unless that makes a group, its turn is over.
    void SettleMagic(Ref<Bubble> shot, bool showGroupColor);
    void ShowSnakeTrail(const BubbleList& path) const;
    void HitCounter(bool hit) const;
    /// The bubbles that no chain of links joins to one of `anchors`.
    BubbleList FindLoose(const BubbleList& anchors);
    void CountRescue(Bubble& bubble) const;
    /// Hand a bubble to the level controller, unless it has popped or fallen already.
    void HandToKillList(Ref<Bubble> bubble);
    void HandToDropList(Ref<Bubble> bubble);

    /// Scratch: what the shot takes with it.
    BubbleList _connectedList;
    int currentLoadState = 0;
    /// The last shot touched a special bubble, so it is no miss.
    bool hitSpecial = false;
    bool flatDrop = false;
    int prevId = -1;

private:
    void GetAllConnectedBubble(const Bubble& bubble, std::unordered_set<const Bubble*>& reached);
    int ResolveLayoutId(int id) const;
    void ColorRainbowRings(std::vector<int> rings);
};

} // namespace zorbel
