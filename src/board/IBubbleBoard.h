#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace zorbel {

class Bubble;
class MapData;

using BubbleList = std::vector<Ref<Bubble>>;

/// What the level controller and the aim guide ask of a board, be it a level's or the endless one.
class IBubbleBoard : public Component {
public:
    virtual bool isDoneLoading() const { return false; }
    /// Null until the board has been set up.
    virtual const MapData* getMapData() const { return nullptr; }
    /// In the order of their making: the layout from the top down, then the shots that stuck.
    virtual const BubbleList& getBubbleList() const;
    /// Reads the layout. The bubbles are made in the frames that follow.
    virtual void InitBubbleBoard() {}
    virtual void increaseBubbleType() {}
    /// Ends a shot's flight and sticks it to the board.
    virtual void AddFlyingBubble(Ref<Bubble> /*bubble*/) {}
    /// One of the colours on the board, or -1.
    virtual int GetRandomColor() { return 0; }
    virtual int GetNextCannonBubble(bool /*isReshuffleColor*/) { return 0; }
    virtual int GetBubbleFromBottom(int /*invalidId*/) { return 1; }
    virtual void DropEveryThing() {}
    /// Whether a shot at that place in the world touches a bubble.
    virtual bool MeetAnyBubble(Vec3 /*pos*/) const { return false; }
    virtual void ReplaceBubbles(int /*frmID*/, int /*toID*/) {}
    /// The centre, in the world, of the cell that a shot would take after meeting the board there.
    virtual Vec3 GetBubbleMeetPosition(Vec3 /*worldPosition*/, Vec3 /*velocity*/) const { return Vec3(0); }
    virtual int GetRandomBubble([[maybe_unused]] int checkPoint, [[maybe_unused]] int checkPointBubbleIndex,
                                [[maybe_unused]] std::optional<int> regionMinY,
                                [[maybe_unused]] std::optional<int> regionMaxY) {
        return 1;
    }
    virtual void SetExtraBubbles() {}
    /// Whether it is still far from where it is scrolling to.
    virtual bool IsMoving() const { return false; }
};

} // namespace zorbel
