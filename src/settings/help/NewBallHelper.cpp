/*
 * Chooses the help for the current level, holds play while it is on screen and gives play back
 * afterwards. ShowLevelHelp stores the completion action, and Check picks a lesson, the new-bubble
 * panel or immediate removal. Closing a lesson or the panel leads to UnPauseGame, which releases
 * play and destroys the owner, and OnDestroy then runs the stored action. The swap lesson ends
 * through OnFrame and TrySwap instead of a close control, while an activated splash runs the
 * action early and keeps the object alive.
 */
#include "settings/help/NewBallHelper.h"

#include "board/bubble/Bubble.h"
#include "foundation/QelLog.h"
#include "foundation/loop/TimeScalor.h"
#include "foundation/ui/buttons/ButtonEventBinder.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/Extensions.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "play/scene/GameSceneController.h"
#include "shell/SpriteLoader.h"

#include <algorithm>
#include <array>

namespace zorbel {
namespace {

constexpr int AIM_TUTORIAL_LEVEL = 1;
constexpr int RESCUE_TUTORIAL_LEVEL = 2;

// These three name no boost, so PlayTutorial leaves their first child where the template put it.
const NewBallHelper::Lesson AIM{"Tutorials/Tutorial-Aim", 0, NewBallHelper::MIN_TUTORIAL_TIME};
const NewBallHelper::Lesson RESCUE{"Tutorials/Tutorial-Rescue-Birds", 1, NewBallHelper::MIN_TUTORIAL_TIME};
const NewBallHelper::Lesson REBOUND{"Tutorials/Tutorial-Rebound-Shot", 6, NewBallHelper::MIN_TUTORIAL_TIME};
constexpr std::string_view SWAP_TUTORIAL = "Tutorials/Tutorial-Swap";
// LessonOf finds a row by its boost. A delay of 0 leaves the close control unlocked from the
// start.
const std::array POWER_UP_LESSONS{
    NewBallHelper::Lesson{"Tutorials/Tutorial-Powerup-Bomb", 2, 0, BoostType::Bomb},
    NewBallHelper::Lesson{"Tutorials/Tutorial-Powerup-Rainbow", 3, 0, BoostType::Magic},
    NewBallHelper::Lesson{"Tutorials/Tutorial-Powerup-Fireball", 7, 0, BoostType::Fireball},
    NewBallHelper::Lesson{"Tutorials/Tutorial-Powerup-Snake", 8, 0, BoostType::Snake},
};

struct BubbleTexts {
    BubbleType type;
    TextId name, help;
};
// Rows are found by type, so their order is free. A bubble kind without a row gets an empty name
// and help.
constexpr std::array BUBBLE_TEXTS{
    BubbleTexts{BubbleType::THUNDERBALL, TextId::ID_THUNDER_BUBBLE_NAME, TextId::ID_THUNDER_BALL},
    BubbleTexts{BubbleType::BLACK_STONE, TextId::ID_BLACK_STONE_NAME, TextId::ID_BLACK_STONE},
    BubbleTexts{BubbleType::FROST_BUBBLE, TextId::ID_FROST_BUBBLE_NAME, TextId::ID_FROST_BUBBLE},
    BubbleTexts{BubbleType::STAR_BUBBLE, TextId::ID_STAR_BUBBLE_NAME, TextId::ID_STAR_BUBBLE},
    BubbleTexts{BubbleType::SKELETON_BUBBLE, TextId::ID_SKELETON_BUBBLE_NAME, TextId::ID_SKELETON_BUBBLE},
    BubbleTexts{BubbleType::STONE_BUBBLE, TextId::ID_STONE_BUBBLE_NAME, TextId::ID_STONE_BUBBLE},
    BubbleTexts{BubbleType::MUSHROOM, TextId::ID_MUSHROOM_NAME, TextId::ID_MUSHROOM},
    BubbleTexts{BubbleType::SMILEY_BUBBLE, TextId::ID_SMILEY_BUBBLE_NAME, TextId::ID_SMILEY_BUBBLE},
    BubbleTexts{BubbleType::ROTOR_BUBBLE, TextId::ID_ROTOR_BUBBLE, TextId::ID_ROTOR_BUBBLE_DESC},
    BubbleTexts{BubbleType::ROCKET_BUBBLE, TextId::ID_ROCKET_BUBBLE, TextId::ID_ROCKET_BUBBLE_DESC},
    BubbleTexts{BubbleType::METEOR_BUBBLE, TextId::ID_METEOR_BUBBLE, TextId::ID_METEOR_BUBBLE_DESC},
};

// The result points into the static table and stays valid. Callers must test for null, which
// stands for an unknown type.
const BubbleTexts* TextsOf(BubbleType type) {
    const auto row = std::ranges::find(BUBBLE_TEXTS, type, &BubbleTexts::type);
    if (row != BUBBLE_TEXTS.end())
        return &*row;
    QelLog::Error("Unknown bubble type: {}", EnumName(type));
    return nullptr;
}

// Null outside a level, so callers test the result before using it.
Ref<GameplayController> Level() {
    return GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
}

} // namespace

COMPONENT(NewBallHelper);

std::string NewBallHelper::GetBubbleName(BubbleType type) {
    const auto texts = TextsOf(type);
    return texts ? TextStrings::Get(texts->name) : std::string();
}

std::string NewBallHelper::GetBubbleHelp(BubbleType type) {
    const auto texts = TextsOf(type);
    return texts ? TextStrings::Get(texts->help) : std::string();
}

const NewBallHelper::Lesson* NewBallHelper::LessonOf(BoostType boost) {
    // No row carries None, so a level that unlocks nothing also gives null.
    const auto lesson = std::ranges::find(POWER_UP_LESSONS, boost, &Lesson::boost);
    return lesson == POWER_UP_LESSONS.end() ? nullptr : &*lesson;
}

void NewBallHelper::OnCreate() {
    if (content)
        content->Owner().SetActive(false);
    if (tutorialParent)
        tutorialParent->SetActive(false);
}

void NewBallHelper::OnDestroy() {
    // The field is emptied before the call, so an action already run by Check, or one that leads
    // back here, is not run twice.
    if (auto callback = std::exchange(callbackOnDestroy, nullptr))
        callback();
}

// Choosing the help

void NewBallHelper::ShowLevelHelp(Action onClose) {
    callbackOnDestroy = std::move(onClose);
    Check();
}

// The first match wins, so a level that both unlocks a power-up and introduces a bubble shows only
// the power-up's lesson. The fixed lessons on levels 1, 2 and 4 come before any unlock.
void NewBallHelper::Check() {
    // Without its panel the help could never be closed, and the level would wait for ever.
    if (!content) {
        UnPauseGame();
        return;
    }
    content->Owner().SetActive(false);
    const int level = GlobalData::Level;
    if (level == AIM_TUTORIAL_LEVEL)
        return PlayTutorial(AIM);
    if (level == RESCUE_TUTORIAL_LEVEL)
        return PlayTutorial(RESCUE);
    if (level == SWAP_TUTORIAL_LEVEL)
        return PlaySwapTutorial();

    // A power-up is taught only while its level is the player's highest.
    const BoostType unlocking = UnlockManager::ToUnlockBoost(level, true);
    // If the splash is unlocking but was not activated, the search goes on. It has no row among
    // the power-up lessons, so only the rebound lesson or a new bubble can follow.
    if (unlocking == BoostType::Splash && BoostManager::Instance()->IsPreLevelBoostActivated(BoostType::Splash)) {
        // The splash teaches itself through the stages; play goes on, and this stays for them.
        HoldPlay(false);
        // This object is not destroyed here, so the action that OnDestroy would run has to be run
        // now.
        if (auto callback = std::exchange(callbackOnDestroy, nullptr))
            callback();
        return;
    }
    if (const Lesson* lesson = LessonOf(unlocking))
        return PlayTutorial(*lesson);

    if (level == UnlockManager::REBOUND_TUTORIAL_LEVEL)
        return PlayTutorial(REBOUND);
    const auto newBall = std::ranges::find(UnlockManager::newBalls, level, &NewBall::Level);
    if (newBall != UnlockManager::newBalls.end()) {
        Set(*newBall);
        Show();
        return;
    }
    // Play was never held on this path, so nothing needs resuming. The destruction itself runs the
    // completion action.
    Destroy(Ref(&Owner()));
}

// Lessons

void NewBallHelper::PlayTutorial(const Lesson& lesson) {
    // Play is held before the template is loaded, so each failure below must go through
    // UnPauseGame or the level would stay paused.
    HoldPlay(true);
    const auto model = Resources::LoadTemplate(lesson.path);
    if (!model || !tutorialParent) {
        QelLog::Error("Tutorial missing: {}", lesson.path);
        UnPauseGame();
        return;
    }
    const Ref<SceneObject> tutorial = Instantiate(model, *tutorialParent);
    tutorialParent->SetActive(true);
    // The lesson's first child is moved to the booster's button, so a power-up template must keep
    // its pointer as child 0. Outside a running level it stays where the template has it.
    if (lesson.boost != BoostType::None && tutorial->ChildCount() > 0) {
        if (const auto level = Level(); level && level->gameSceneController) {
            const Vec2 button = level->gameSceneController->UnlockedBoosterPosition(lesson.boost);
            tutorial->Child(0)->SetPosition({button.x, button.y, 0});
        }
    }
    const auto binder = tutorial->GetComponentInChildren<ButtonEventBinder>(Search::All);
    if (!binder) {
        // Nothing would ever close it.
        UnPauseGame();
        return;
    }
    // The reference is tested when the control fires, since the helper may be gone by then. The
    // aim lesson passes 2.5 seconds here, the bomb lesson 0.
    binder->BindEvent(
        [self = Ref(this)] {
            if (self)
                self->CloseTutorial();
        },
        lesson.closeDelay);
    StartAnimation(tutorial, lesson.index);
}

// No close control is bound here: the lesson ends when TrySwap sees the player make the swap. It
// is made under the owner, not under tutorialParent.
void NewBallHelper::PlaySwapTutorial() {
    HoldPlay(true);
    const auto model = Resources::LoadTemplate(SWAP_TUTORIAL);
    if (!model) {
        QelLog::Error("Tutorial missing: {}", SWAP_TUTORIAL);
        UnPauseGame();
        return;
    }
    StartAnimation(Instantiate(model, Owner()), SWAP_TUTORIAL_INDEX);
    // Set last, so OnFrame ignores releases until the lesson has been made.
    IsSwapTutorialShown = true;
}

void NewBallHelper::StartAnimation(Ref<SceneObject> lesson, int index) {
    const auto animator = lesson->GetComponent<Animator>();
    if (!animator)
        return;
    animator->Owner().SetActive(true);
    // This may run after StartAnimation has returned, so it captures by value and tests the
    // animator again.
    const auto start = [animator, index] {
        if (!animator)
            return;
        // Both parameters are set before the animator is enabled, so its first update already sees
        // the right lesson.
        animator->SetInteger(std::string(AnimTutorialIndex), index);
        animator->SetBool(std::string(AnimPlayBool), true);
        animator->SetEnabled(true);
        if (index != SWAP_TUTORIAL_INDEX || animator->Owner().ChildCount() == 0)
            return;
        const auto level = Level();
        // Only the swap lesson gets this far. Its first child goes to the loaded bubble, which is
        // looked up now and not when the panel began to open; without one it goes to the origin.
        const Vec3 cannon = level && level->_loadedBubble ? level->_loadedBubble->Owner().Position() : Vec3(0);
        animator->Owner().Child(0)->SetPosition(cannon);
    };
    if (const auto tween = animator->GetComponent<PlaneTweener>())
        tween->Show(start);
    else
        start();
}

void NewBallHelper::ShowLevelHelp_Stage(int stage) {
    // The animator is searched for once and kept. A stage that arrives before there is one is
    // dropped, and the next call searches again.
    if (!animController && tutorialParent)
        animController = tutorialParent->GetComponentInChildren<Animator>();
    if (animController)
        animController->SetInteger(std::string(AnimStage), stage);
}

void NewBallHelper::OnFrame() {
    if (GlobalData::Level == SWAP_TUTORIAL_LEVEL && IsSwapTutorialShown && Input::PointerUp())
        TrySwap();
}

void NewBallHelper::TrySwap() {
    const auto level = Level();
    // Until the lesson holds play, the level reads its own touches, and would swap a second time.
    if (!level || !level->gamePaused || !Camera::Main())
        return;
    // The pointer is in screen coordinates and the colliders are in world space.
    const Vec2 point(Camera::Main()->ScreenToWorldPoint(Input::PointerPosition()));
    for (Collider* area : Collider::AllAt(point)) {
        if (level->CheckSwap(Ref(area))) {
            // The first area that accepts the swap ends the lesson. Returning at once keeps one
            // touch from swapping again through an overlapping collider.
            UnPauseGame();
            return;
        }
    }
}

// The new-bubble panel

void NewBallHelper::Set(const NewBall& newBall) {
    if (icon)
        icon->sprite = SpriteLoader::Instance()->GetBubbleSprite(newBall.bubbleType);
    if (description)
        description->Set(GetBubbleName(newBall.bubbleType) + ": " + GetBubbleHelp(newBall.bubbleType));
    if (title)
        title->Set(TextStrings::Get(TextId::ID_NEW_BALL));
}

void NewBallHelper::Set(EnemyTheme enemy) {
    if (icon)
        icon->sprite = SpriteLoader::Instance()->GetDragonIcon(enemy);
    if (title)
        title->Set(TextStrings::Get(TextId::ID_NEW_DRAGON));
    if (description)
        description->Set(TextStrings::Get(TextId::ID_DRAGON_LEVEL_HELP) + Extensions::GetName(enemy));
}

void NewBallHelper::Show() {
    HoldPlay(true);
    if (!content)
        return;
    content->Owner().SetActive(true);
    content->Show();
}

void NewBallHelper::Close() {
    if (!content)
        return;
    // Play resumes only after the panel has closed, not when the button is pressed.
    content->Close([self = Ref(this)] {
        if (self)
            self->UnPauseGame();
    });
}

void NewBallHelper::CloseTutorial() {
    // Without a tween there is no closing animation to wait for, so play resumes at once.
    const auto tween = tutorialParent ? tutorialParent->GetComponentInChildren<PlaneTweener>() : nullptr;
    if (!tween) {
        UnPauseGame();
        return;
    }
    tween->Close([self = Ref(this)] {
        if (self)
            self->UnPauseGame();
    });
}

// Holding and resuming play

void NewBallHelper::HoldPlay(bool held) {
    // The flag is kept even without a running level, while the controller's pause is set only when
    // there is one. Both change here together so that they agree.
    holdsPlay = held;
    if (const auto level = Level())
        level->gamePaused = held;
}

void NewBallHelper::PauseGame() {
    HoldPlay(true);
}

void NewBallHelper::UnPauseGame() {
    // Several paths can end the same help, such as a second press while the panel closes. Only the
    // first has an effect, and nothing clears the flag, so an instance resumes play once.
    if (isResumed)
        return;
    isResumed = true;
    HoldPlay(false);
    TimeScalor::Instance()->StartTime();
    if (const auto level = Level())
        level->ResetArrow();
    // Destruction comes last, so the level is already released and its arrow reset when OnDestroy
    // runs the completion action.
    Destroy(Ref(&Owner()));
}

} // namespace zorbel
