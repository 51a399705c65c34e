/*
 * Runs the village tour one stage at a time. Show closes the current stage, locks the map tabs and
 * schedules Open, which fills the panel, raises the highlight and saves the stage as seen. OnFrame
 * then waits for a fitting tap and calls Hide, which frees the tabs outside a running raid and
 * raises OnTutorialClose, where the next step can start. Progress lives in Prefs as one flag per
 * stage and two flags for the parts of the tour.
 */
#include "village/home/RaidTutorial.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/UiEvents.h"
#include "shell/map/MapUI.h"
#include "shell/map/scroll/ScrollButtonGroup.h"
#include "village/raid/RaidController.h"
#include "village/raid/RaidManager.h"

namespace zorbel {

COMPONENT(RaidTutorial);

namespace {

/// Taps in the first moments of a stage are the taps that opened it.
constexpr double DEAF_SECONDS = 0.5;
// Seconds that the blocking overlay outlasts the delay: with a delay of 1 it goes away at 1.5,
// half a second after Open was due.
constexpr float BLOCKER_EXTRA = 0.5f;

void EnableMapTabs(bool enable) {
    if (MapUI::HasInstance() && MapUI::Instance()->scrollButtonGroup)
        MapUI::Instance()->scrollButtonGroup->EnableButton(enable);
}

// The enumerator's own name is the Prefs key, so renaming a stage makes players who saw it count
// as new to it.
std::string StageKey(RaidTutorial::Stage stage) {
    return EnumName(stage);
}

} // namespace

// A village whose tour is finished counts every stage as seen, whatever the single flags say.
bool RaidTutorial::IsTutorialSeen(Stage stage) {
    return Prefs::GetBool(StageKey(stage), false) || RaidManager::GetPlayerVillage().IsTutorialFinished;
}

bool RaidTutorial::IsSelectGuardTutorial(Stage stage) {
    return stage == Stage::ChangeElement || stage == Stage::SwapElement || stage == Stage::CloseBuildUI ||
           stage == Stage::StartChangeElement;
}

bool RaidTutorial::IsBatchFirstComplete() {
    return Prefs::GetBool(PP_TUTORIAL_BATCH_2, false);
}

bool RaidTutorial::HasRaidStartTutorialBegin() {
    return Prefs::GetBool(PP_TUTORIAL_BATCH_1, false);
}

void RaidTutorial::SetStatusForRaidStartTutorial(bool status) {
    Prefs::SetBool(PP_TUTORIAL_BATCH_1, status);
}

bool RaidTutorial::IsFirstPartComplete() {
    return IsBatchFirstComplete() || RaidManager::GetPlayerVillage().IsTutorialFinished;
}

// Stays true after the first part is done while the raid start flag is set;
// SetBatchTutorialComplete clears that flag.
bool RaidTutorial::IsFTUEActive() const {
    return !IsFirstPartComplete() || HasRaidStartTutorialBegin();
}

void RaidTutorial::ResetTutorial() {
    for (const Stage stage : EnumValues<Stage>())
        Prefs::SetBool(StageKey(stage), false);
}

void RaidTutorial::SetBatchTutorialComplete() {
    Prefs::SetBool(PP_TUTORIAL_BATCH_2, true);
    Prefs::SetBool(PP_TUTORIAL_BATCH_1, false);
    for (const Stage stage : EnumValues<Stage>())
        if (stage != Stage::None)
            Prefs::SetBool(StageKey(stage), true);
}

bool RaidTutorial::Show(TextPosition textPosition, Stage stage, bool forced, float delay, bool showClickEventListener) {
    const bool seen = IsTutorialSeen(stage);
    // A refused stage leaves here before anything is touched, so the stage on screen and the map
    // tabs stay as they are.
    if (seen && !forced && !IsSelectGuardTutorial(stage))
        return false;
    if ((!seen || forced) && stage == Stage::RaidStart)
        SetStatusForRaidStartTutorial(true);
    // Passing false keeps OnTutorialClose silent, so replacing a stage does not set off the step
    // that would follow its normal closing.
    Hide(false);
    // Each Show outdates the openings still waiting. If ticket 1 is delayed and a second Show
    // takes ticket 2, the first callback finds opening at 2 and does nothing.
    const int ticket = ++opening;
    CallAfter(delay, [this, ticket, textPosition, stage] {
        if (ticket == opening)
            Open(textPosition, stage);
    });
    if (tutorialOverlay) {
        tutorialOverlay->SetActive(true);
        CallAfter(delay + BLOCKER_EXTRA, [blocker = Ref<SceneObject>(tutorialOverlay)] {
            if (blocker)
                blocker->SetActive(false);
        });
    }
    EnableMapTabs(false);
    if (clickEventListener)
        clickEventListener->SetActive(showClickEventListener);
    return true;
}

void RaidTutorial::Open(TextPosition textPosition, Stage stage) {
    const std::string text = RaidManager::GetTutorialText(static_cast<int>(stage));
    if (!text.empty()) {
        activeTween = Panel(textPosition);
        Label(textPosition)->Set(text);
        activeTween->Owner().SetActive(true);
        // IsActive is set by the tween's callback and not here, so OnFrame ignores taps and Hide
        // does nothing until the panel reports back.
        activeTween->Show([this] { IsActive = true; });
    }
    TutorialStage = stage;
    const auto found = tutorialDataDict.find(stage);
    const TutorialData* data = found == tutorialDataDict.end() ? nullptr : &found->second;
    isReqSpecificClick = data && data->isReqSpecificClick;
    reqObjName = data ? data->specificObjectName : std::string();
    if (data && data->overlayObj) {
        data->overlayObj->Owner().SetActive(true);
        data->overlayObj->Show();
        const auto& children = data->overlayObj->Owner().Children();
        // Moves the overlay's first child onto the highlight point for targets whose place varies.
        // Only x and y are taken over; z is set to 0.
        if (data->positionCanChange && data->highlightPoint && !children.empty()) {
            const Vec3 point = data->highlightPoint->Position();
            children.front()->SetPosition({point.x, point.y, 0});
        }
        // Without text no panel is shown and no callback will come, so the highlight alone has to
        // make the stage closable.
        if (text.empty())
            IsActive = true;
    }
    tutorialStartTime = Time::Scaled();
    Prefs::SetBool(StageKey(stage), true);
}

void RaidTutorial::Hide(bool invoke) {
    if (!IsActive)
        return;
    if (activeTween)
        activeTween->CloseDisable();
    if (clickEventListener)
        clickEventListener->SetActive(false);
    activeTween = nullptr;
    IsActive = isReqSpecificClick = false;
    // Kept in a local because TutorialStage is cleared below, while the highlight lookup, the
    // batch flag and the event still need the closed stage.
    const Stage shown = TutorialStage;
    const auto found = tutorialDataDict.find(shown);
    if (found != tutorialDataDict.end() && found->second.overlayObj)
        found->second.overlayObj->CloseDisable();
    if (!invoke || shown == Stage::None)
        return;
    TutorialStage = Stage::None;
    // Closing this stage is what completes the first part of the tour; IsBatchFirstComplete reads
    // the flag.
    if (shown == Stage::CloseBuildUI)
        Prefs::SetBool(PP_TUTORIAL_BATCH_2, true);
    // Every stage but those of a running raid gives the tabs back, so that no stage leaves the player shut in.
    if (!(RaidController::HasInstance() && RaidController::Instance()->IsRaidMode()))
        EnableMapTabs(true);
    // Raised last, when the state is already reset: a listener may call Show for the next stage,
    // and the tabs it locks must not be enabled again afterwards.
    OnTutorialClose.Raise(shown);
}

void RaidTutorial::OnFrame() {
    if (!IsActive || Time::Scaled() - tutorialStartTime < DEAF_SECONDS)
        return;
    if (Input::PointerDown())
        beginClick = RequiredElementUnderPointer();
    if (Input::PointerUp()) {
        SceneObject* released = RequiredElementUnderPointer();
        // A stage tied to one element closes only when press and release both hit it, so sliding
        // on or off it does not count. Other stages close on any release.
        if (!isReqSpecificClick || (released && released == beginClick))
            Hide(true);
    }
}

// Gives null when nothing under the pointer bears the required name; when several objects do, the
// last in the list wins.
SceneObject* RaidTutorial::RequiredElementUnderPointer() const {
    SceneObject* named = nullptr;
    for (SceneObject* object : UiEvents::ObjectsAt(Input::PointerPosition()))
        if (object->name == reqObjName)
            named = object;
    return named;
}

Ref<TweenMe> RaidTutorial::Panel(TextPosition position) const {
    return position == TextPosition::Top      ? tutorialTopObj
           : position == TextPosition::Bottom ? tutorialBottomObj
                                              : tutorialBottomRightObj;
}

Ref<QelText> RaidTutorial::Label(TextPosition position) const {
    return position == TextPosition::Top      ? topMsgTxt
           : position == TextPosition::Bottom ? bottomMsgTxt
                                              : bottomRightMsgTxt;
}

} // namespace zorbel
