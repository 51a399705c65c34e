#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Enum.h"
#include "platform/scene/Event.h"

#include <map>
#include <string>

namespace zorbel {

class QelText;
class TweenMe;

/// The guided tour of the village. It shows one stage at a time: a message on a panel at the top, bottom or bottom
/// right, and a highlight over what to tap. A tap closes the stage, and the village screen chains the next step on its
/// closing. Each stage remembers that it was seen; the first part of the tour takes a new player through a raid, the
/// first building and a guard.
class RaidTutorial : public QelSingletonScene<RaidTutorial> {
public:
    MEMBER_ENUM(Stage, None, Welcome, Build, ChangeElement, SwapElement, CloseBuildUI, LowGem, RaidStart,
                AttackerSelect, AttackLandmarkSelect, OnlyOneGuard, BackToMap, StartChangeElement);
    MEMBER_ENUM(TextPosition, Top, Bottom, BottomRight);

    static constexpr const char* PP_TUTORIAL_BATCH_1 = "PpTutorialBatch1";
    static constexpr const char* PP_TUTORIAL_BATCH_2 = "PpTutorialBatch2";

    /// What a stage highlights, and whether only a tap on one named element closes it.
    struct TutorialData {
        MaybeRef<TweenMe> overlayObj;
        MaybeRef<SceneObject> highlightPoint;
        bool positionCanChange = false;
        bool isReqSpecificClick = false;
        std::string specificObjectName;
        FIELDS(overlayObj, highlightPoint, positionCanChange, isReqSpecificClick, specificObjectName)
    };

    std::map<Stage, TutorialData> tutorialDataDict;
    MaybeRef<SceneObject> clickEventListener, tutorialOverlay;
    Ref<TweenMe> tutorialTopObj, tutorialBottomObj, tutorialBottomRightObj;
    Ref<QelText> topMsgTxt, bottomMsgTxt, bottomRightMsgTxt;
    FIELDS(tutorialDataDict, clickEventListener, tutorialOverlay, tutorialTopObj, tutorialBottomObj,
           tutorialBottomRightObj, topMsgTxt, bottomMsgTxt, bottomRightMsgTxt)

    static inline Event<Stage> OnTutorialClose;

    /// False when the stage is not shown: it was seen, and it is not one of those that come back.
    bool Show(TextPosition textPosition, Stage stage, bool forced = false, float delay = 0,
              bool showClickEventListener = false);
    static bool IsTutorialSeen(Stage stage);
    static bool IsSelectGuardTutorial(Stage stage);
    static bool IsBatchFirstComplete();
    static bool HasRaidStartTutorialBegin();
    static void SetStatusForRaidStartTutorial(bool status);
    /// The first part is done once its last stage closed, or once the village counts its tour as finished.
    static bool IsFirstPartComplete();
    bool IsFTUEActive() const;
    static void ResetTutorial();
    static void SetBatchTutorialComplete();
    void Hide(bool invoke);

    Stage TutorialStage = Stage::None;
    bool IsActive = false;

private:
    void OnFrame() override;
    void Open(TextPosition textPosition, Stage stage);
    Ref<TweenMe> Panel(TextPosition position) const;
    Ref<QelText> Label(TextPosition position) const;
    SceneObject* RequiredElementUnderPointer() const;

    bool isReqSpecificClick = false;
    std::string reqObjName;
    double tutorialStartTime = 0;
    SceneObject* beginClick = nullptr;
    MaybeRef<TweenMe> activeTween;
    int opening = 0;
};

} // namespace zorbel
