#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zorbel {

class Animator;
class Image;
class PlaneTweener;

/// The help that introduces the level-up: it points at the button, then explains it and gives the first one for free.
class LevelUpTutorial : public Component {
public:
    Ref<SceneObject> LevelUpBtnTutorial, PressFreeLevelUpTutorial, LevelUpPopUp;
    Ref<Animator> LevelUpAnim;
    Ref<Image> PopUpIcon;
    FIELDS(LevelUpBtnTutorial, PressFreeLevelUpTutorial, LevelUpPopUp, LevelUpAnim, PopUpIcon)

    /// `onExit` runs when the free level-up has been taken.
    void GetLevelUpData(Action onExit, Sprite icon);
    void OnTutorialClick();
    void OnFreeClick();
    ACTIONS(OnTutorialClick, OnFreeClick)

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<PlaneTweener> thisTweener;
    Action OnExit;
};

} // namespace zorbel
