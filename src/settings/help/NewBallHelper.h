#pragma once

#include "gamedata/inventory/BoostType.h"
#include "gamedata/progress/BubbleType.h"
#include "gamedata/themes/EnemyTheme.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace zorbel {

class Animator;
class Image;
class PlaneTweener;
class QelText;
struct NewBall;

/// The help that some levels open with, while play is held: an animated lesson (aiming, rescuing, swapping, bank
/// shots, and each power-up on the level that unlocks it), or the panel that introduces a special bubble. When the
/// player is done it resumes play and destroys itself, and its destruction runs the level's completion action. A
/// level without help costs nothing: the component goes at once.
class NewBallHelper : public Component {
public:
    /// The new-bubble panel.
    MaybeRef<PlaneTweener> content;
    MaybeRef<Image> icon;
    MaybeRef<QelText> title, description;
    /// Where lessons are made; inactive until one is.
    MaybeRef<SceneObject> tutorialParent;
    /// The lesson's animator, for the stages of the paint splash.
    MaybeRef<Animator> animController;
    FIELDS(content, icon, title, description, tutorialParent, animController)

    static constexpr std::string_view AnimTutorialIndex = "Tutorial_Index";
    static constexpr std::string_view AnimPlayBool = "Play_Tutorial";
    static constexpr std::string_view AnimStage = "Tutorial_Stage";
    /// Real seconds for which the close control of the first lessons stays locked, so that they are read.
    static constexpr float MIN_TUTORIAL_TIME = 2.5f;
    static constexpr int SWAP_TUTORIAL_INDEX = 5;
    static constexpr int SWAP_TUTORIAL_LEVEL = 4;

    /// The level's completion action.
    Action callbackOnDestroy;
    /// The swap lesson is on screen.
    bool IsSwapTutorialShown = false;

    /// `onClose` runs when the help has gone, at once on a level that has none.
    void ShowLevelHelp(Action onClose);
    void ShowLevelHelp_Stage(int stage);
    void Set(const NewBall& newBall);
    void Set(EnemyTheme enemy);
    void Show();
    void Close();
    void CloseTutorial();
    void PauseGame();
    void UnPauseGame();
    ACTIONS(Close, CloseTutorial, PauseGame, Show)
    /// The help on screen keeps the level still, whatever else pauses and resumes it meanwhile.
    bool HoldsPlay() const { return holdsPlay; }

    /// Empty, with an error, for a kind without texts.
    static std::string GetBubbleName(BubbleType type);
    static std::string GetBubbleHelp(BubbleType type);

    /// A lesson: its template, the index of its animation, and how long its close control stays locked.
    struct Lesson {
        std::string_view path;
        int index = 0;
        float closeDelay = 0;
        /// The in-level boost whose button the hand points at, or None.
        BoostType boost = BoostType::None;
    };
    static const Lesson* LessonOf(BoostType boost);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Check();
    void PlayTutorial(const Lesson& lesson);
    void PlaySwapTutorial();
    /// Opens the lesson's panel and starts its animation once it is open.
    void StartAnimation(Ref<SceneObject> lesson, int index);
    void HoldPlay(bool held);
    void TrySwap();

    bool isResumed = false;
    bool holdsPlay = false;
};

} // namespace zorbel
