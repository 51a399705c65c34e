#pragma once

#include "foundation/loop/QelUpdater.h"

namespace zorbel {

class Animator;

/// Wiggles its object while a finished quest waits to be collected.
class QuestWiggleAnimator : public QelUpdater {
public:
    static constexpr int FIRST_QUEST_LEVEL = 15;

    MaybeRef<Animator> anim;
    bool isAnimating = false;

    /// Whether the quest asks to be collected.
    static bool ShouldWiggle();

protected:
    void OnCreate() override;
    void QelUpdate() override;

private:
    void TakeAnimator();
};

} // namespace zorbel
