#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Animator;
class PlaneTweener;

/// The crown rush's pop-up on the map: it explains the crowns, lights the one just won, or lets the lost ones fall.
/// Its crowns are played by an animator whose triggers are `TierN`, `DefaultN` (N the crown, from 0) and `FromNTo0`.
class CrownRushHelp : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<Animator> animator;
    Ref<SceneObject> continueBtn, closeBtn;
    FIELDS(tweener, animator, continueBtn, closeBtn)

    /// After the map's sequence: lights crown `tier`, or lets them fall when the streak was lost.
    void ShowTierUpAnimation(int tier);
    /// From a button: shows the crowns up to `tier` as they stand.
    void ShowDefaultAnimation(int tier);
    /// Goes on to the highest level.
    void OpenPlayPopUp();
    void Close();
    ACTIONS(OpenPlayPopUp, Close)

    /// The trigger that lights a crown, or lets the crowns of a lost streak fall; empty for none.
    static std::string TierUpTrigger(int tier, bool reset, int oldStreak);
    static std::string DefaultTrigger(int tier);

private:
    void Open(bool fromSequence, int tier);
    void Shut(bool toLevel);

    bool closing = false;
};

} // namespace zorbel
