#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace zorbel {

/// The dotted line that shows where a shot will go: along the object's x axis up to the first bubble or wall, and on
/// from a wall in the mirrored direction. With the aim boost or a bomb it also marks the landing cell. The level
/// controller turns it, and shows it by activating its object.
class ArrowController : public Component {
public:
    /// The spacing of the dots.
    static constexpr float AP_DELTA = 0.2f;
    static constexpr float AP_MIN_SCALE = 0.125f, AP_MAX_SCALE = 0.15f;
    /// Seconds to swell or to shrink, and to flow on by one spacing.
    static constexpr float AP_SCALE_TIME = 0.5f, AP_MOVE_TIME = 0.75f;
    /// Units a second that the dots flow on by.
    static constexpr float AP_MOVE_SPEED = AP_DELTA / AP_MOVE_TIME;
    /// The lines run along their parent's x axis, a spacing from dot to dot.
    static constexpr Vec3 AP_DELTA_DIR{1, 0, 0}, AP_DELTA_VECTOR = AP_DELTA_DIR * AP_DELTA;
    /// The dots of each line with the aim boost.
    static constexpr int MAX_ARROW_LENGTH = 30, MAX_EXTENDER_LENGTH = 25;

    Ref<SceneObject> DotObject;
    /// For the colours 1 to 7, then for boost bubbles.
    std::vector<Color> dotColors;
    /// Where the guide goes when it is created; without one it stays where it is.
    MaybeRef<SceneObject> startPoint;
    Ref<SceneObject> extender, arrowPartMover, extenderPartMover;
    /// The landing marker, and its looks.
    MaybeRef<SceneObject> aimHelperRoot, bombAreaObj, bombRushAreaObj, bubbleAreaObj;
    FIELDS(DotObject, dotColors, startPoint, extender, arrowPartMover, extenderPartMover, aimHelperRoot, bombAreaObj,
           bombRushAreaObj, bubbleAreaObj)

    /// Chooses the lengths and the marker anew. The controller also calls it when the aim boost is switched on.
    void OnEnable() override;
    void CreateDots();
    /// Redraws both lines for the current angle and board.
    void UpdateArrow();
    void UpdateDotColor(int id, bool forceUpdate = false);
    void UpdatePredictedBubblePosition();
    bool CanIncreaseLength() const;
    bool IsUsingArrowBooster() const { return lengthNormal == MAX_ARROW_LENGTH; }
    void IncreaseArrowLength();
    /// Where the last dot is, if any shows.
    std::optional<Vec3> LastBubblePosition() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    void UseConfiguredLengths();
    void EnsureArrowLength();
    void SetArrowLength(int normal, int extenderLength);
    /// Makes the dots whether or not they have been made before.
    void InitializeArrowLength();
    /// Shows the first hidden dot of the list, or makes one that the list does not keep.
    Ref<SceneObject> GetDot(const std::vector<Ref<SceneObject>>& dots);
    bool IsArrowDotsEnable() const;
    static float GetBallDelta();
    void NormalAimHelperVisibility() {}
    void AddDots(std::vector<Ref<SceneObject>>& dots, std::vector<Vec3>& places, int length, Ref<SceneObject> mover,
                 int firstPlace) const;
    void ShowAreaMarker();
    void DrawExtender();
    void ArrowPositionUpdated();
    /// Whether a dot of the main line may be there. Notes the bounce if a wall is in the way.
    bool CheckPos(Vec3 position);
    float GetYHit(float x) const;
    bool IsExtenderDotsEnable() const;
    std::optional<Vec3> FindLandingSpot() const;
    void Pulse();
    void Flow();

    std::vector<Ref<SceneObject>> arrowParts, extenderParts;
    /// Where each dot was put when it was made, by the same index.
    std::vector<Vec3> arrowPartsPos, extenderPartsPos;
    Color dotColor;
    int lengthNormal = 0, lengthExtender = 0;
    bool arrowLengthInited = false;
    int lastActiveIndex = -1;
    /// The last free place of the main line.
    int arrowLastIndex = 0;
    std::optional<float> lastPredictionAngle;
    bool needExtend = false;
    float bounceX = 0, bounceY = 0;
    /// Lets the dots keep their spacing across the bounce.
    float extenderInitialOffsetX = 0;
    float timePassed = 0, timePassedSize = 0;
    /// The dot that has flowed into something, until the flow starts over.
    Ref<SceneObject> turnMeOnReset;
};

} // namespace zorbel
