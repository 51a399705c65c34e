/*
 * Draws the dotted guide in two lines, the main one up to an obstacle and the extender on from a
 * wall. `UpdateArrow` decides which dots show, records the bounce and measures the offset that
 * carries the spacing over to the extender. Each frame then swells the dots, slides both lines
 * through their movers and, when the angle has changed, searches for the landing cell. The dot
 * lists only grow, and the two lengths decide how much of them may show. `CheckPos` is more than a
 * test, since it writes the bounce that the other steps read.
 */
#include "board/aim/ArrowController.h"

#include "board/BubbleBoard.h"
#include "board/BubbleGrid.h"
#include "board/bubble/Bubble.h"
#include "foundation/QelLog.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/render/SpriteRenderer.h"
#include "play/GameplayController.h"

namespace zorbel {

COMPONENT(ArrowController);

namespace {

/// Where the centre of a shot rebounds.
constexpr float LEFT_MARGIN = GameplayController::LeftWall + BubbleGrid::HALF_CELL;
constexpr float RIGHT_MARGIN = GameplayController::RightWall - BubbleGrid::HALF_CELL;
// Limits the landing search to this many flight steps, after which there is no landing.
constexpr int PREDICTION_STEPS = 30;
constexpr int BOOST_COLOR_INDEX = 7;

// Empty when there is no controller, so callers have to test the result or have it tested before
// them.
Ref<GameplayController> Controller() {
    return GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
}

// Without a controller or a board nothing is met, and then only the walls and the lengths limit
// the line.
bool MeetsBubble(Vec3 position) {
    const auto controller = Controller();
    return controller && controller->_bubbleBoard && controller->_bubbleBoard->MeetAnyBubble(position);
}

/// The place of a dot along its line.
Vec3 Place(int index) {
    return ArrowController::AP_DELTA_VECTOR * static_cast<float>(index);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void ArrowController::OnCreate() {
    if (startPoint)
        Owner().SetPosition(startPoint->Position());
}

void ArrowController::OnEnable() {
    const auto controller = Controller();
    UseConfiguredLengths();
    if (controller && (controller->IsUsingAimBooster || controller->HasLoadedBoostBall())) {
        // `std::max` keeps a configured length that is already above the boost's.
        lengthNormal = std::max(lengthNormal, MAX_ARROW_LENGTH);
        lengthExtender = std::max(lengthExtender, MAX_EXTENDER_LENGTH);
    }
    // The dots must exist before `UpdateArrow` walks the lists, so lengths are settled first, then
    // dots are added, then shown.
    EnsureArrowLength();
    UpdateArrow();
    if (!controller || controller->GetGameType() == GameType::Infinte)
        return;
    ShowAreaMarker();
    Show(aimHelperRoot, false);
}

void ArrowController::OnDisable() {
    lastPredictionAngle.reset();
    Show(aimHelperRoot, false);
}

void ArrowController::UseConfiguredLengths() {
    lengthNormal = AppConfig::GetArrowLength(GlobalData::Level) + QelFireConfig::ADD_ARROW_LENGTH();
    lengthExtender = AppConfig::GetArrowExtenderLength(GlobalData::Level);
}

void ArrowController::CreateDots() {
    if (!arrowLengthInited)
        InitializeArrowLength();
}

void ArrowController::InitializeArrowLength() {
    arrowLengthInited = true;
    // Makes the dots for the full boosted lengths first and then goes back to the configured ones.
    // Switching the boost on later finds its dots ready.
    lengthNormal = MAX_ARROW_LENGTH;
    lengthExtender = MAX_EXTENDER_LENGTH;
    EnsureArrowLength();
    UseConfiguredLengths();
}

void ArrowController::EnsureArrowLength() {
    // The main line starts one spacing out from the guide's origin, so its dots lie at 0.2, 0.4
    // and so on. The extender starts at 0, right on the bounce.
    AddDots(arrowParts, arrowPartsPos, lengthNormal, arrowPartMover, 1);
    AddDots(extenderParts, extenderPartsPos, lengthExtender, extenderPartMover, 0);
}

void ArrowController::SetArrowLength(int normal, int extenderLength) {
    lengthNormal = normal;
    lengthExtender = extenderLength;
    EnsureArrowLength();
    arrowLengthInited = true;
}

Ref<SceneObject> ArrowController::GetDot(const std::vector<Ref<SceneObject>>& dots) {
    for (const auto& dot : dots) {
        if (!dot->IsActive()) {
            dot->SetActive(true);
            return dot;
        }
    }
    return Instantiate(DotObject);
}

bool ArrowController::IsArrowDotsEnable() const {
    return Owner().IsActive() && !arrowParts.empty() && arrowParts.front()->IsActive();
}

float ArrowController::GetBallDelta() {
    return BubbleGrid::HALF_CELL;
}

void ArrowController::AddDots(std::vector<Ref<SceneObject>>& dots, std::vector<Vec3>& places, int length,
                              Ref<SceneObject> mover, int firstPlace) const {
    // Starts at the current size, so a repeated call adds only what is lacking, and a shorter
    // length removes nothing.
    for (int index = static_cast<int>(dots.size()); index < length; ++index) {
        const auto dot = Instantiate(DotObject, mover);
        dot->SetLocalPosition(Place(index + firstPlace));
        dot->SetLocalScale(AP_MIN_SCALE);
        dot->GetComponent<SpriteRenderer>()->color = dotColor;
        dots.push_back(dot);
        places.push_back(dot->LocalPosition());
    }
}

bool ArrowController::CanIncreaseLength() const {
    return lengthNormal < MAX_ARROW_LENGTH || lengthExtender < MAX_EXTENDER_LENGTH;
}

void ArrowController::IncreaseArrowLength() {
    // Leaves both lengths alone and repaints the dots for the loaded bubble.
    if (const auto controller = Controller(); controller && controller->_loadedBubble)
        UpdateDotColor(controller->_loadedBubble->ID);
}

void ArrowController::UpdateDotColor(int id, bool /*forceUpdate*/) {
    if (!BubbleIds::IsCannonColor(id) && !BubbleIds::IsBoostBubble(id))
        QelLog::Error("Unknown id in Update Dots Color for ID {}", id);
    // Colour ids start at 1 and the table at 0, so id 3 takes entry 2. Any other id takes the
    // boost entry, even after the error above. The colour is kept for dots made later.
    dotColor = dotColors.at(BubbleIds::IsCannonColor(id) ? id - 1 : BOOST_COLOR_INDEX);
    for (const auto* dots : {&arrowParts, &extenderParts})
        for (const auto& dot : *dots)
            dot->GetComponent<SpriteRenderer>()->color = dotColor;
}

void ArrowController::ShowAreaMarker() {
    // Used without a test, because `OnEnable` has already returned if there is no controller.
    const auto controller = Controller();
    const bool hasBomb = controller->HasLoadedBoostBall(BubbleIds::BOMB);
    const bool isRush = hasBomb && BubbleBoard::IsRushLive(BubbleIds::BOMB);
    Show(bombAreaObj, hasBomb && !isRush);
    Show(bombRushAreaObj, isRush);
    Show(bubbleAreaObj, controller->HasLoadedBubble() && !hasBomb);
}

void ArrowController::UpdateArrow() {
    needExtend = false;
    bounceX = bounceY = 0;
    lastActiveIndex = -1;
    bool stopped = false;
    for (int index = 0; index < std::ssize(arrowParts); ++index) {
        // Once one dot is blocked, the rest are hidden too. The order of the tests matters:
        // `CheckPos` is not reached after a stop or beyond the length, so those dots cannot
        // overwrite the bounce or ask for an extender.
        stopped = stopped || index >= lengthNormal || !CheckPos(arrowParts[index]->Position());
        arrowParts[index]->SetActive(!stopped);
        if (!stopped)
            lastActiveIndex = index;
    }
    if (needExtend)
        DrawExtender();
    extender->SetActive(needExtend);
    ArrowPositionUpdated();
}

bool ArrowController::CheckPos(Vec3 position) {
    // A bubble takes precedence over a wall: the line ends there and no bounce is noted.
    if (MeetsBubble(position))
        return false;
    if (position.x >= LEFT_MARGIN && position.x <= RIGHT_MARGIN)
        return true;
    needExtend = true;
    bounceX = Clamp(position.x, LEFT_MARGIN, RIGHT_MARGIN);
    bounceY = GetYHit(bounceX);
    return false;
}

float ArrowController::GetYHit(float x) const {
    // Measures x from the world's centre line, so the result holds for a guide that stands at x =
    // 0. At angle 45 and y = -3, an x of 2 gives y = -1.
    return Owner().Position().y + std::tan(Owner().Angle() * DEG_TO_RAD) * x;
}

void ArrowController::DrawExtender() {
    extender->SetPosition({bounceX, bounceY, extender->Position().z});
    // Mirrors the direction at a side wall, so 60 degrees becomes 120.
    extender->SetAngle(180 - Owner().Angle());
    bool extendStopped = false;
    for (int index = 0; index < std::ssize(extenderParts); ++index) {
        const Vec3 position = extenderParts[index]->Position();
        extendStopped = extendStopped || index >= lengthExtender || MeetsBubble(position);
        // A dot outside the walls is hidden without stopping the line, whereas a bubble or the
        // length stops it for good.
        const bool shown =
            !extendStopped && position.x >= GameplayController::LeftWall && position.x <= GameplayController::RightWall;
        extenderParts[index]->SetActive(shown);
        if (shown)
            lastActiveIndex = index;
    }
}

void ArrowController::ArrowPositionUpdated() {
    // The lines have just been redrawn, so a dot remembered from the earlier drawing must not be
    // switched on again.
    turnMeOnReset = nullptr;
    // Works from the places without the flow's shift, so the result does not depend on the moment
    // of the redraw.
    const auto restingPlace = [this](int index) { return Vec2(Owner().LocalToWorld(arrowPartsPos.at(index))); };
    for (int index = 1; index < lengthNormal && index < std::ssize(arrowParts); ++index) {
        if (CheckPos(Vec3(restingPlace(index), 0)))
            continue;
        arrowLastIndex = index - 1;
        const Vec2 last = restingPlace(index - 1), stride = restingPlace(index) - last;
        // The part of the last spacing that lies before the wall. With the bounce 0.05 past the
        // last free place and a stride of 0.2 the share is 0.25. The extender then starts 0.15
        // beyond the bounce, which makes 0.2 in all.
        const float shareBeforeBounce = Dot(Vec2(bounceX, bounceY) - last, stride) / Dot(stride, stride);
        extenderInitialOffsetX = AP_DELTA * Clamp01(1 - shareBeforeBounce);
        return;
    }
}

bool ArrowController::IsExtenderDotsEnable() const {
    return extender->IsActive() && !extenderParts.empty() && extenderParts.front()->IsActive();
}

std::optional<Vec3> ArrowController::LastBubblePosition() const {
    if (lastActiveIndex == -1)
        return std::nullopt;
    // `lastActiveIndex` counts in the extender's list once its first dot shows, and in the main
    // list otherwise, so the same test has to choose the list.
    return (IsExtenderDotsEnable() ? extenderParts : arrowParts).at(lastActiveIndex)->Position();
}

void ArrowController::OnFrame() {
    Pulse();
    Flow();
    if (arrowLastIndex < std::ssize(arrowParts)) {
        const auto tail = arrowParts[arrowLastIndex];
        // The flow carries the last free dot towards the obstacle. It is hidden on contact and
        // comes back when the flow starts over.
        if (tail->IsActiveSelf() && !CheckPos(tail->Position())) {
            tail->SetActive(false);
            turnMeOnReset = tail;
        }
    }
    // An empty angle differs from every angle, so the first frame after a disable searches again.
    if (lastActiveIndex != -1 && lastPredictionAngle != Owner().LocalAngle())
        UpdatePredictedBubblePosition();
}

void ArrowController::Pulse() {
    timePassedSize = Repeat(timePassedSize + Time::Delta(), 2 * AP_SCALE_TIME);
    // The phase runs from 0 to 2 and `PingPong` folds it back. At 0.25 s and at 0.75 s the scale
    // is 0.1375, halfway between the limits.
    const float scale = Lerp(AP_MIN_SCALE, AP_MAX_SCALE, PingPong(timePassedSize / AP_SCALE_TIME, 1));
    for (const auto* dots : {&arrowParts, &extenderParts})
        for (const auto& dot : *dots)
            dot->SetLocalScale(scale);
}

void ArrowController::Flow() {
    timePassed += Time::Delta();
    if (timePassed >= AP_MOVE_TIME) {
        // Keeps the remainder, so a long frame does not disturb the rhythm. The jump back is
        // exactly one spacing, which puts each dot where its neighbour began.
        timePassed = Repeat(timePassed, AP_MOVE_TIME);
        Show(std::exchange(turnMeOnReset, nullptr), true);
    }
    const float shift = AP_DELTA * timePassed / AP_MOVE_TIME;
    arrowPartMover->SetLocalPosition({shift, 0, 0});
    // Wrapped to stay within one spacing: a shift of 0.1 with an offset of 0.15 gives 0.05.
    extenderPartMover->SetLocalPosition({Repeat(shift + extenderInitialOffsetX, AP_DELTA), 0, 0});
}

void ArrowController::UpdatePredictedBubblePosition() {
    const auto controller = Controller();
    if (!aimHelperRoot || !controller || !controller->HasLoadedBubble() ||
        !(controller->IsAimHelperEnable() || controller->HasLoadedBoostBall(BubbleIds::BOMB)))
        return;
    const auto landing = FindLandingSpot();
    aimHelperRoot->SetActive(landing.has_value());
    aimHelperRoot->SetPosition(landing.value_or(Vec3(0)));
    // The angle is not noted when nothing was found, so the search is repeated on the next frame.
    if (!landing)
        return;
    // The marker lines up with the cells, whichever way the guide and a circular board have turned.
    const auto board = controller->GetBubbleBoard();
    aimHelperRoot->SetEuler(board ? board->CircularAngle() : Vec3(0));
    lastPredictionAngle = Owner().LocalAngle();
}

std::optional<Vec3> ArrowController::FindLandingSpot() const {
    const auto controller = Controller();
    // After a bounce the search sets off from the wall in the extender's direction, and otherwise
    // from the loaded bubble along the guide.
    const bool fromBounce = needExtend && IsExtenderDotsEnable();
    Vec3 position = fromBounce ? extender->Position() : controller->LoadedBubblePos();
    Vec3 step = (fromBounce ? *extender : Owner()).Right() * controller->flyingSpeed;
    for (int count = 0; count < PREDICTION_STEPS; ++count) {
        position += step;
        if (position.x <= LEFT_MARGIN || position.x >= RIGHT_MARGIN) {
            const float margin = Clamp(position.x, LEFT_MARGIN, RIGHT_MARGIN);
            // Takes back the share of the step that went past the margin. With a step of 0.3 in x
            // and an overshoot of 0.1, a third of the step is undone, in y as well.
            position -= step * ((position.x - margin) / step.x);
            step.x = -step.x;
        }
        // A hit also proves that the controller and its board exist, so the next line can use
        // both.
        if (MeetsBubble(position))
            return controller->_bubbleBoard->GetBubbleMeetPosition(position, step);
    }
    return std::nullopt;
}

} // namespace zorbel
