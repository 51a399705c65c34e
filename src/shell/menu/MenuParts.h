#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"

#include <string>

namespace zorbel {

class TweenMe;

/// Picks the menu's intro animation on its own animator: a short one for a player who comes back from the map.
class SetAnimationTrigger : public Component {
public:
    std::string fromStartTrigger = "full";
    std::string fromMapTrigger = "short";
    FIELDS(fromStartTrigger, fromMapTrigger)

    void AnimationEnded();
    ACTIONS(AnimationEnded)

private:
    void OnEnable() override;
};

/// Makes the menu's art from the season's template.
class MenuCanvasHandler : public Component {
public:
    std::string resourceName;

private:
    void OnStart() override;
};

/// A panel of menu buttons that tweens in and out.
class MenuButtonsUI : public QelSingletonSafe<MenuButtonsUI> {
public:
    MaybeRef<TweenMe> menu;
    FIELDS(menu)

    void Show();
    void Close();
    void Hide();
    ACTIONS(Show, Close, Hide)

private:
    void OnCreate() override;
};

/// A button that loads the menu without a transition.
class MenuLevelButton : public QelButtonInteractable {
public:
    void OnClick() override;
};

} // namespace zorbel
