#pragma once

#include "board/HexBoard.h"

#include <climits>

namespace zorbel {

/// The board of the endless mode. It sinks ever faster, grows at the top from shuffled pieces, plants keys in the new
/// rows, and ends the run when it reaches the cannon. Its rows count on upward from 0, and its own object marks the
/// newest one.
class InfiniteBubbleBoard : public HexBoard {
public:
    static constexpr int VISIBLE_ROWS = 5;
    /// The cannon's colours come from the lowest row and this many above it.
    static constexpr int BUBBLE_SELECTION_ROWS = 4;
    /// Of a lift or a fast drop, in world units a second.
    static constexpr float MOVING_SPEED = 2;
    /// Seconds of descent between two speed-ups.
    static constexpr float DEFAULT_BOARD_MOVE_DURATION = 30;
    static constexpr float DEFAULT_BOARD_MOVE = 0.81f;
    static constexpr float DEFAULT_BOARD_MOVE_RATE = 0.81f;
    static constexpr float FASTDROP_SPEED_MULTI = 0.25f;
    /// The run ends when a bubble sinks below this height.
    static constexpr float LOWEST_BUBBLE_POSITION = -1.640774f;
    static constexpr int SUPER_BOMB_ROWS = 5;

    Ref<SceneObject> customParent;
    Ref<SceneObject> baseBubblePrefab;
    /// What falls on the parachute's target.
    Ref<SceneObject> snowballObj;
    FIELDS(customParent, baseBubblePrefab, snowballObj)

    /// The newest row.
    int currentAdditionAt = 0;
    /// How far the board sinks in `DEFAULT_BOARD_MOVE_DURATION`.
    float endY = DEFAULT_BOARD_MOVE;

    void InitBubbleBoard() override;
    void AddFlyingBubble(Ref<Bubble> shot) override;
    int GetRandomColor() override;
    int GetNextCannonBubble(bool /*isReshuffleColor*/) override { return GetRandomColor(); }
    int GetBubbleFromBottom(int invalidId) override;
    void DropEveryThing() override;
    bool MeetAnyBubble(Vec3 pos) const override;
    BubbleList GetRadiusBubble(Vec3 position, float radius) const override;

    /// Lifts the board; after a continue it also sinks more slowly.
    void ActivateSheild(bool isContinued);
    void ActivateSuperBomb();
    /// Answers whether there was anything to hit at that place.
    bool ActivateParachute(Vec3 position);
    void DestroyLastRow();
    float KeySpawnDuration() const;

private:
    void OnFrame() override;
    SceneObject& GridObject() const override { return *customParent; }
    Ref<SceneObject> BubbleTemplate() const override { return baseBubblePrefab; }
    int TopRow() const override { return INT_MAX; }

    void CreateInitialBoard(int rows);
    const MapData& GetRandomLevelData();
    void AddBubbleRows();
    void MeasureBubbles();
    void UpdateBoardedBubbles();
    void UpdateBoardPosition();
    void UpdateMoving();
    /// Starts a lift if one is asked for, or a drop if the player has cleared the view.
    bool StartFastMove();
    void UpdateWinLose();
    Routine DropParachute(Vec3 position, BubbleList targets);

    void SetKeySpawnDuration();
    void RunKeyClocks();
    bool AddGoldKey() const;
    int WithKeyIfDue(int id);

    bool MeetBoard(Ref<Bubble> shot) override;
    void Touch(const Bubble& shot, Ref<Bubble> neighbour);
    void UpdateProcessList();
    void SettleColor(Ref<Bubble> shot) override;
    void CollectBlast(Ref<Bubble> shot) override;
    bool ShowsMagicColor() const override { return false; }
    bool SettleOwnKind(Ref<Bubble> shot) override;
    void SettleSnake(Ref<Bubble> shot);
    void SettleColorBomb(Ref<Bubble> shot);
    void DropLoose(float delay);
    void ActiveThunderEffect(const Bubble& root);
    /// Queues the row `positionY`, to pop from the left.
    void GetBubbleRow(int rootYPosition, int positionY);

    std::vector<MapData> mapsdata;
    /// The pieces that this round has not used yet.
    std::vector<int> mapsIndex;

    float currentMoveTime = 0;
    bool moveBoardUp = false, movingFast = false;
    int boardMoveDir = -1;
    /// What is left of a fast move.
    float newBoardYPos = 0;

    float keySpawnDuration = 0, currentSilverTime = 0;
    /// A silver key waits for the next piece.
    bool addCollectorKey = false;
    float goldkeySpawnDuration = 0, currentGoldTime = 0;
    bool goldKeyAdded = false;
};

} // namespace zorbel
