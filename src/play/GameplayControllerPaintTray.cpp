/*
 * Runs the paint boost, which gives bubbles of one colour another colour. ActivateSplashBoost
 * counts the colours on the board and opens the tray, a tap on the board passes through
 * PowerEffectEvent to SelectPaintTarget, and the chosen paint enters at Set_PainterBucketID, which
 * starts PaintBurstEffect. That routine sends out the drops, recolours the cannon's balls and ends
 * in ClosePaintTray, which gives the controls back. Colour ids run from 1 to 6 while the arrays of
 * counts and bottles start at 0, so the code shifts by one between the two.
 */
#include "play/GameplayController.h"

#include "board/BubbleBoard.h"
#include "board/IBubbleBoard.h"
#include "board/aim/ArrowController.h"
#include "board/bubble/Bubble.h"
#include "board/effects/PaintPowerupDrop.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Pointer.h"
#include "play/Panels.h"
#include "play/scene/GameSceneController.h"
#include "presentation/audio/BaseManager.h"
#include "settings/help/NewBallHelper.h"

#include <algorithm>

namespace zorbel {

namespace {

constexpr int COLORS = 6;
constexpr int MOST_BOTTLES_OFFERED = 3;
constexpr float BOTTLE_STAGGER = 0.3f;
constexpr float PICK_RADIUS = 0.21f;
constexpr int NO_POINTER = -1, BOARD_POINTER = 0;
constexpr Color DIMMED_SCENERY = Color::FromBytes(0, 0, 0, 175), CLEAR_SCENERY = Color::FromBytes(0, 0, 0, 20);

// Bubbles with ids outside 1 to 6 are neither counted for the offer nor accepted as a tapped
// target.
bool IsColor(int id) {
    return id >= 1 && id <= COLORS;
}

void ShowBottle(const Ref<SceneObject>& bottle, float delay) {
    bottle->GetComponent<TweenMe>()->showDelay = delay;
    OpenPanel(bottle);
}

// Set_PainterBucketID passes 0, which is no colour id, once the paint has been chosen.
void Highlight(const IBubbleBoard& board, int color) {
    for (const auto& bubble : board.getBubbleList())
        if (bubble)
            bubble->Set_Highlight(color);
}

/// The part of the paint tray that lies over the board.
class PaintTrayBoardArea : public Component, public PointerClickHandler {
    void OnPointerClick(const PointerEvent& event) override { GameplayController::Instance()->PowerEffectEvent(event); }
};

} // namespace

COMPONENT(PaintTrayBoardArea);

void GameplayController::ActivateSplashBoost() {
    if (IsPreLvlBoostApplied(BoostType::Splash))
        return;
    gameSceneController->EnableBoostButtons(false);
    isSplashPowerActive = true;
    isColorTrayActive = false;
    // The counts start afresh with each activation. Slot ID - 1 belongs to a colour, so a bubble
    // with ID 3 raises slot 2.
    mp_bubbleColorsCount = {};
    for (const auto& bubble : _bubbleBoard->getBubbleList())
        if (bubble && IsColor(bubble->ID))
            ++mp_bubbleColorsCount[bubble->ID - 1];
    gameSceneController->SetHudCanvasLayer("UI", 8);
    gameBGTop->color = DIMMED_SCENERY;
    OpenPanel(mp_Popup, [this] { OpenPaintTray(); });
}

void GameplayController::OpenPaintTray() {
    isColorTrayActive = true;
    // Only colours found on the board use up a delay: with colours 1, 3 and 4 present, their
    // bottles get delays of 0, 0.3 and 0.6.
    float delay = 0;
    for (int index = 0; index < COLORS; ++index) {
        mp_Bottles[index]->SetActive(false);
        if (mp_bubbleColorsCount[index] > 0) {
            ShowBottle(mp_Bottles[index], delay);
            delay += BOTTLE_STAGGER;
        }
    }
    ShowPaintPointer(BOARD_POINTER);
    mp_Descriptions[0]->SetActive(true);
    OpenPanel(descriptionBase);
}

// At most one pointer is left showing. NO_POINTER is -1, which matches no index, so it hides them
// all.
void GameplayController::ShowPaintPointer(int index) {
    for (int each = 0; each < std::ssize(mp_BubblePointers); ++each)
        mp_BubblePointers[each]->SetActive(each == index);
}

void GameplayController::PowerEffectEvent(const PointerEvent& pointerEvent) {
    if (!IsChoosingPaint() || !IsPreLvlBoostActive(BoostType::Splash))
        return;
    BaseManager::Instance()->Click();
    const Vec2 point(MainCamera->ScreenToWorldPoint(pointerEvent.position));
    const auto& bubbles = _bubbleBoard->getBubbleList();
    // The first bubble in list order whose centre lies within PICK_RADIUS of the tap is taken,
    // which need not be the nearest one. Empty slots are passed over.
    const auto tapped = std::ranges::find_if(bubbles, [&](const Ref<Bubble>& bubble) {
        return bubble && Distance(Vec2(bubble->Owner().Position()), point) < PICK_RADIUS;
    });
    // Tapping the colour already selected is ignored, since OfferPaints would otherwise draw a new
    // random offer for the same target. Another colour may still be tapped until a paint is
    // chosen.
    if (tapped != bubbles.end() && IsColor((*tapped)->ID) && (*tapped)->ID != mp_SelectedBubbleColorID)
        SelectPaintTarget(*tapped);
}

void GameplayController::SelectPaintTarget(Ref<Bubble> bubble) {
    if (newBallHelper)
        newBallHelper->ShowLevelHelp_Stage(1);
    mp_SelectedBubble = bubble;
    mp_SelectedBubbleColorID = bubble->ID;
    OfferPaints();
    mp_Descriptions[0]->SetActive(false);
    mp_Descriptions[1]->SetActive(true);
    Highlight(*_bubbleBoard, mp_SelectedBubbleColorID);
}

// Walks once round the six indexes from a random start, so no bottle is offered twice. With first
// at 4, target colour 2 and colours 1, 2, 3 and 6 on the board, index 4 is absent, 5 and 0 are
// taken, 1 is the target itself and 2 is taken, which makes three and ends the walk.
void GameplayController::OfferPaints() {
    std::vector<int> offered;
    const int first = Random::Range(0, COLORS);
    for (int step = 0; step < COLORS && std::ssize(offered) < MOST_BOTTLES_OFFERED; ++step) {
        const int index = (first + step) % COLORS;
        if (index != mp_SelectedBubbleColorID - 1 && mp_bubbleColorsCount[index] > 0)
            offered.push_back(index);
    }
    // Only a bottle closes the tray, so a board of one colour gets the next one.
    if (offered.empty())
        offered.push_back(mp_SelectedBubbleColorID % COLORS);

    for (int index = 0; index < COLORS; ++index) {
        mp_Bottles[index]->SetActive(false);
        if (QelExtensions::Contains(offered, index))
            ShowBottle(mp_Bottles[index], 0);
    }
    // Two bottles use pointer 1 and three use pointer 2. A single bottle leaves the pointers as
    // they are.
    if (offered.size() > 1)
        ShowPaintPointer(static_cast<int>(offered.size()) - 1);
}

// Accepts a paint only after a target bubble has been selected, and only once: a selected bucket
// other than 0 means that the burst has already been started.
void GameplayController::Set_PainterBucketID(int color) {
    if (!mp_SelectedBubble || mp_SelectedBucketColorID != 0)
        return;
    // Stored before the routine starts, because PaintBurstEffect reads the paint from here.
    mp_SelectedBucketColorID = color;
    ShowPaintPointer(NO_POINTER);
    ClosePanel(descriptionBase);
    StartRoutine(PaintBurstEffect());
    Highlight(*_bubbleBoard, 0);
}

Routine GameplayController::PaintBurstEffect() {
    const int paint = mp_SelectedBucketColorID;
    const auto bottle = mp_Bottles.at(paint - 1);
    if (newBallHelper)
        newBallHelper->ShowLevelHelp_Stage(2);
    bottle->GetComponent<Animator>()->SetEnabled(true);
    BaseManager::Instance()->CreatePlayAudioObject(BaseManager::Instance()->sfxOther.squeeze, 0.8f);
    co_await Seconds(0.25);
    // The targets are gathered once, before the first drop is made. The bottle's position serves
    // as the starting point of the drops.
    co_await CreateDropForBubbles(bottle->Position(), TakePaintTargets(), paint);

    bottle->GetComponent<Animator>()->SetTrigger("Complete");
    // The loaded ball takes the paint whatever its colour was, unless it is a boost, and the
    // aiming dots follow it. The waiting ball changes only if it had the target colour.
    if (_loadedBubble && !IsLoadedBubbleIsBoost()) {
        _loadedBubble->SetBubbleColor(paint);
        _shootArrow->UpdateDotColor(paint);
    }
    if (_waitingBubble && _waitingBubble->ID == mp_SelectedBubbleColorID)
        _waitingBubble->SetBubbleColor(paint);
    co_await Seconds(0.5);
    co_await ClosePaintTray();
}

// Picks the bubbles that will be painted: those of the selected colour whose _positionY is not
// above MinYSplash.
std::vector<Ref<Bubble>> GameplayController::TakePaintTargets() {
    const auto board = GetBubbleBoard();
    const auto& bubbles = board->getBubbleList();
    std::vector<Ref<Bubble>> targets;
    // The list is walked from its end and each target uses up one of mp_MaxDropCount. With a count
    // of 2 and five matching bubbles, the two nearest the end are taken and the member is left at
    // 0.
    for (auto each = bubbles.rbegin(); each != bubbles.rend() && mp_MaxDropCount > 0; ++each) {
        const auto& bubble = *each;
        if (bubble && bubble->ID == mp_SelectedBubbleColorID && bubble->_positionY <= board->MinYSplash()) {
            targets.push_back(bubble);
            --mp_MaxDropCount;
        }
    }
    return targets;
}

// The targets are taken by value, so the routine owns its list throughout the waits between drops.
Routine GameplayController::CreateDropForBubbles(Vec3 spawnPosition, std::vector<Ref<Bubble>> targets, int colorId) {
    for (const auto& target : targets) {
        co_await Seconds(mp_targetEffectDelay);
        // A bubble can disappear during the wait. It then gets no drop, but its delay has already
        // been spent.
        if (!target)
            continue;
        // The drop starts at the bottle's x and y but at the depth of its own target.
        spawnPosition.z = target->Owner().Position().z;
        const auto drop = Instantiate<PaintPowerupDrop>(mp_paintDropPrefab, spawnPosition, NoRotation(), Owner());
        drop->SetColorID(colorId);
        drop->target = target;
        // Raised last, when the colour and the target are already in place.
        drop->isAlive = true;
    }
}

Routine GameplayController::ClosePaintTray() {
    for (const auto& bottle : mp_Bottles)
        ClosePanel(bottle);
    co_await Seconds(0.75);
    ClosePanel(mp_Popup);
    co_await Seconds(0.5);
    mp_Popup->SetActive(false);
    co_await NextFrame();

    // The tray and the boost stay marked as active until the closing waits are over, so code that
    // checks these flags does not take the boost for finished while the panels are still closing.
    isColorTrayActive = isSplashPowerActive = false;
    isSplashPowerEffectComplete = true;
    PreLvlBoostActivated(BoostType::Splash);
    // From here on the changes made by ActivateSplashBoost are undone: disabled boost buttons, the
    // HUD's canvas layer and the dimmed scenery.
    gameSceneController->EnableBoostButtons(true);
    gameSceneController->SetHudCanvasLayer("Default", 25);
    gameBGTop->color = CLEAR_SCENERY;
}

} // namespace zorbel
