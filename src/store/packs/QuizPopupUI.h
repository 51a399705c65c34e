#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Animator;
class PlaneTweener;

/// A question about the boosts whose right answer wins the welcome pack, shown with the boosts' lessons playing.
class QuizPopupUI : public Component {
public:
    static constexpr const char* AnimTutorialIndex = "Tutorial_Index";
    static constexpr const char* AnimPlayBool = "Play_Tutorial";
    static constexpr int BombIndex = 2, FireBallIndex = 7;
    static constexpr const char* PP_KEY_QUIZ_FAIL_NUMBER = "QuizPopupUI.QuizFailNumber";
    static constexpr int MAX_QUIZ_FAIL = 3;

    /// How often the quiz was answered wrong on this device.
    static int QuizFail();
    static void SetQuizFail(int count);

    MaybeRef<Animator> BombAnimator, FireBallAnimator;
    MaybeRef<PlaneTweener> Tweener;
    FIELDS(BombAnimator, FireBallAnimator, Tweener)

    void Show();
    void OnCorrectAnswer();
    void OnWrongAnswer();
    void Close();
    ACTIONS(OnCorrectAnswer, OnWrongAnswer, Close)

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace zorbel
