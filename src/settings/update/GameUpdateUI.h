#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class AnimatedText;
class Animator;
class PlaneTweener;
class QelButtonInteractable;
class QelText;

/// The character's speech bubble that tells of the bank shot in an update, one text per press of Next. It closes and
/// removes itself after the last.
class GameUpdateUI : public Component {
public:
    Ref<PlaneTweener> tweenMe;
    MaybeRef<QelText> titleTxt;
    MaybeRef<Animator> animCtrl;
    Ref<QelButtonInteractable> nextButton;
    Ref<AnimatedText> animatedText;
    Ref<SceneObject> speechBubble;
    FIELDS(tweenMe, titleTxt, animCtrl, nextButton, animatedText, speechBubble)

    void Show();
    void Initialize();
    void UpdateInfo();
    void Close();
    ACTIONS(Show, UpdateInfo, Close)

    /// The text on show; -1 before the first.
    int txtIndex = -1;
};

} // namespace zorbel
