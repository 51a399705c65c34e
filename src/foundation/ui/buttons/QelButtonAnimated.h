#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

#include <string>

namespace zorbel {

/// A button whose states are shown by its animator, and which can point itself out with an arrow.
class QelButtonAnimated : public QelButtonInteractable {
public:
    /// Which way the arrow points.
    MEMBER_ENUM(Mode, UP, DOWN, NONE);

    Mode mode = Mode::UP;
    MaybeRef<SceneObject> arrowPrefab;
    bool IsHappyOnEnable = false;
    FIELDS(mode, arrowPrefab, IsHappyOnEnable)

    void ShowHappy() { Trigger("Happy"); }
    void ShowHelp(bool anim);
    void HideHelp();
    ACTIONS(ShowHappy, ShowHelp, HideHelp)

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void Trigger(const std::string& name);
    void MakeHelpArrow();

    Ref<SceneObject> helpArrow;
};

} // namespace zorbel
